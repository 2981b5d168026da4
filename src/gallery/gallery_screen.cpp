#include "gallery/gallery_screen.h"

#include "gallery/descriptions.h"
#include "gallery/gallery.h"

namespace kavanti {

GalleryScreen::GalleryScreen(Item& parent, Shell& shell) : Screen(parent, shell, "palace")
{
    auto& gallery = addNamed<Gallery>("mcGalleryEng", shell);
    gallery.addNamed<Multilingual>(
        "mcGalleryTit", QRectF(230, topRow(), 1000, 130),
        TextStyle{.size = 64, .colour = palette::cream, .alignment = Qt::AlignLeft},
        text("gallery.title"));
    addPoints("txtPoints");
    leadTo(addHomeButton("btnHomeGallery", palette::laterite), screen::menu);
    detGalLang(gallery);
}

/// Only the descriptions of the UI language are seen; without one, all are left as they are.
void GalleryScreen::detGalLang(const Gallery& gallery)
{
    const auto language = shell().lingo();
    if (!language)
        return;
    for (const Language each : allLanguages)
        gallery.descriptions().at(static_cast<std::size_t>(each))->setVisible(each == *language);
}

} // namespace kavanti
