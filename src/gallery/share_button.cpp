/*
 * Sends its share key to the sharing object on a tap, and springs into view when told to. The UI
 * language is asked for at each tap and each detLang call, not stored, so a change of language
 * counts from the next one.
 */
#include "gallery/share_button.h"

#include "stage/stage.h"
#include "stage/tween.h"

namespace kavanti {

ShareButton::ShareButton(Item& parent, Shell& shell, QPointF position, const QString& shareKey)
    : PillButton(parent, {position, size}, Sign{"share", palette::laterite},
                 shell.course().text("legend.share")),
      shell_(shell)
{
    // Without this the spring would scale the button from its top left corner.
    setTransformOriginPoint(boundingRect().center());
    onTap([this, shareKey] {
        shell_.playClickMn();
        if (const auto language = shell_.lingo())
            shell_.nuShare().detectShareType(shareKey, *language);
    });
}

void ShareButton::detLang()
{
    const auto language = shell_.lingo();
    if (!language)
        return;
    gotoAndStop(codeOf(*language));
    spring_ = animate(stage().clock(), {0.6, 1, 500ms, QEasingCurve::OutBack},
                      [this](double scale) { setScale(scale); });
}

} // namespace kavanti
