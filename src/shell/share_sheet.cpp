/*
 * Builds the whole sheet in the constructor and wires its three buttons to copy(), save() and
 * discard(), each after a click sound. copy() and save() work from share_, the sheet's own copy of
 * what is shared, and both report through the label behind note_, so the latest outcome replaces
 * the one before. Neither closes the sheet.
 */
#include "shell/share_sheet.h"

#include "kit/button.h"
#include "kit/multilingual.h"
#include "stage/panel.h"
#include "stage/picture.h"
#include "stage/safe_area.h"
#include "stage/stage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace kavanti {
namespace {

constexpr QRectF card(240, 120, 1440, 840);
constexpr QSizeF buttonSize(460, 130);

// Keeps only the base name, without folders or the last suffix, so "a/b.c.jpg" becomes
// "Kavanti-b.c.png". Pictures that differ only in folder or last suffix share one file name.
QString fileNameOf(const QString& picture)
{
    return "Kavanti-" + QFileInfo(picture).completeBaseName() + ".png";
}

} // namespace

// The item covers the shown area joined with the stage, so its backdrop also fills whatever is
// visible beyond the stage's edges.
ShareSheet::ShareSheet(Item& parent, Shell& shell, const SheetShare& share, const QDir& pictures)
    : Item(parent, parent.stage().shownArea().united(stageRect)), shell_(shell), share_(share),
      pictures_(pictures)
{
    // Lifts the sheet above siblings left at the default Z of 0, whatever order they were added
    // in.
    setZValue(1);
    // A tap beside the sheet reaches nothing under it.
    add<Panel>(boundingRect(), PanelStyle{QColor(0x22, 0x30, 0x6B, 200)}).onTap([] {});
    setKeepsStrokes(true);

    // The card is given in stage coordinates, so the item's own offset is taken off: with the item
    // at x = -100, the card goes to 340 inside it, which is 240 on the stage.
    auto& sheet =
        add<Panel>(card.translated(-pos()), PanelStyle{palette::cream, 48, palette::gold, 10});
    const auto text = [&](const QString& id) { return shell.course().text(id); };
    sheet.add<Panel>(QRectF(40, 40, 560, 560), PanelStyle{palette::white, 28});
    sheet.addNamed<Picture>("mcSheetPicture", QRectF(50, 50, 540, 540), share.pictureName);
    sheet.addNamed<Label>("txtSheetTitle", QRectF(640, 40, 760, 110),
                          TextStyle{.size = 56, .colour = palette::laterite}, share.title);
    sheet.addNamed<Label>("txtSheetMessage", QRectF(640, 160, 760, 440),
                          TextStyle{.size = 40,
                                    .colour = palette::indigo,
                                    .weight = QFont::DemiBold,
                                    .alignment = Qt::AlignLeft},
                          share.message);
    note_ = &sheet.addNamed<Label>("txtSheetNote", QRectF(40, 612, 1360, 60),
                                   TextStyle{.size = 38, .colour = palette::palm});

    // 840 - 130 - 20 = 690, which leaves 20 units under the two wide buttons.
    const double row = card.height() - buttonSize.height() - 20;
    auto& copyButton =
        sheet.addNamed<PillButton>("btnSheetCopy", QRectF(QPointF(40, row), buttonSize),
                                   Sign{"copy", palette::palm}, text("sheet.copy"));
    auto& saveButton =
        sheet.addNamed<PillButton>("btnSheetSave", QRectF(QPointF(540, row), buttonSize),
                                   Sign{"save", palette::indigo}, text("sheet.save"));
    auto& close =
        sheet.addNamed<RoundButton>("btnSheetClose", Sign{"no", palette::laterite},
                                    QPointF(card.width() - RoundButton::diameter - 40, row - 5));

    copyButton.onTap([this] {
        shell_.playClickMn();
        copy();
    });
    saveButton.onTap([this] {
        shell_.playClickMn();
        save();
    });
    close.onTap([this] {
        shell_.playClickMn();
        discard();
    });
    detLang(*this, shell.lingo());
}

void ShareSheet::copy()
{
    // The clipboard takes ownership of the data, so it is not deleted here. Text and image travel
    // together, and the program pasted into picks the form it can use.
    auto* data = new QMimeData;
    data->setText(share_.title + '\n' + share_.message);
    data->setImageData(share_.picture);
    QGuiApplication::clipboard()->setMimeData(data);
    note_->setText(
        shell_.course().text("sheet.copied").in(shell_.lingo().value_or(Language::English)));
}

void ShareSheet::save()
{
    const QString path = pictures_.filePath(fileNameOf(share_.pictureName));
    // mkpath also succeeds when the folder already exists; if it fails, no write is tried. Either
    // failure leads to the "unsaved" note.
    const bool saved = QDir().mkpath(pictures_.path()) && share_.picture.save(path, "PNG");
    const Language language = shell_.lingo().value_or(Language::English);
    note_->setText(saved ? shell_.course().text("sheet.saved").in(language) + ' ' + path
                         : shell_.course().text("sheet.unsaved").in(language));
}

} // namespace kavanti
