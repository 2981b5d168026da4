#include "gallery/gallery_screen.h"

namespace kavanti {

GalleryScreen::GalleryScreen(Item& parent, Shell& shell) : Screen(parent, shell, "palace")
{
    auto& gallery = addNamed<Item>("mcGalleryEng", stageRect);
    gallery.addNamed<Multilingual>(
        "mcGalleryTit", QRectF(230, topRow(), 1100, 130),
        TextStyle{.size = 84, .colour = palette::cream, .alignment = Qt::AlignLeft},
        text("gallery.title"));
    addPoints("txtPoints");
    leadTo(addHomeButton("btnHomeGallery", palette::laterite), screen::menu);
}

} // namespace kavanti
