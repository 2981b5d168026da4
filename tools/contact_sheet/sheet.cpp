// Lays screenshots out in a grid on one PNG, each labelled under its picture, so that a whole
// lesson or game can be looked over at a glance.
//
//   kavanti-sheet OUT.png TITLE < list
//
// Each line of the list is a screenshot's path, a tab, and its label.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <cmath>
#include <iostream>

namespace {

struct Shot {
    QString path;
    QString label;
};

constexpr int thumbHeight = 400;
constexpr int labelHeight = 34;
constexpr int titleHeight = 56;
constexpr int gap = 12;
const QColor ground(0x22, 0x30, 0x6B);
const QColor ink(0xFF, 0xF6, 0xE3);

std::vector<Shot> readList()
{
    std::vector<Shot> shots;
    QTextStream in(stdin);
    for (QString line; in.readLineInto(&line);) {
        const qsizetype tab = line.indexOf(u'\t');
        // Without a tab, `tab` is -1 and left(-1) gives the whole line, so the path stands alone
        // with an empty label. Only the first tab divides; later ones stay in the label.
        if (!line.isEmpty())
            shots.push_back({line.left(tab), tab < 0 ? QString() : line.mid(tab + 1)});
    }
    return shots;
}

/// Every cell is as tall as any other, and as wide as the widest screen given.
QSize cellOf(const std::vector<QImage>& images)
{
    // The least width is that of a 4:3 screen, 533 pixels at a height of 400. One screenshot of
    // 1920 × 1080 widens every cell to 711.
    double widest = 4.0 / 3;
    for (const QImage& image : images) {
        if (!image.isNull())
            widest = std::max(widest, double(image.width()) / image.height());
    }
    return {int(std::lround(thumbHeight * widest)), thumbHeight};
}

} // namespace

int main(int argc, char* argv[])
{
    // Must be set before the application is built, which is when Qt picks its platform; this one
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: kavanti-sheet OUT.png TITLE < list of PATH<tab>LABEL\n";
        return 2;
    }
    const std::vector<Shot> shots = readList();
    if (shots.empty()) {
        std::cerr << "kavanti-sheet: no screenshots given\n";
        return 2;
    }
    std::vector<QImage> images;
    images.reserve(shots.size());
    // A picture that fails to load stays in the list as a null image, so that images[i] keeps
    // belonging to shots[i].
    for (const Shot& shot : shots)
        images.emplace_back(shot.path);

    const QSize cell = cellOf(images);
    // The list is not empty here, so there is at least one column to divide by.
    const int columns = std::min<int>(4, int(shots.size()));
    // Rounds up: 9 shots in 4 columns give (9 + 3) / 4 = 3 rows.
    const int rows = int((shots.size() + columns - 1) / columns);
    QImage sheet(gap + columns * (cell.width() + gap),
                 titleHeight + rows * (cell.height() + labelHeight + gap), QImage::Format_RGB32);
    sheet.fill(ground);

    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font("Andika");
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRect(gap, 0, sheet.width(), titleHeight), Qt::AlignVCenter,
                     QString::fromLocal8Bit(argv[2]));
    font.setPixelSize(22);
    // The painter keeps a copy of the font, so a new size counts only once it is set again.
    painter.setFont(font);

    for (std::size_t i = 0; i < shots.size(); ++i) {
        // Fills row by row. With cells 711 wide, shot 5 is in column 1 of row 1, at x = 12 + 723 =
        // 735 and y = 56 + 446 = 502.
        const QPoint corner(gap + int(i % columns) * (cell.width() + gap),
                            titleHeight + int(i / columns) * (cell.height() + labelHeight + gap));
        const QRect frame(corner, cell);
        if (images[i].isNull()) {
            painter.fillRect(frame, Qt::black);
            painter.drawText(frame, Qt::AlignCenter, "no picture");
        } else {
            const QImage thumb =
                images[i].scaled(cell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // Centres a picture narrower or lower than the cell: one 533 wide in a cell of 711
            // moves 89 to the right.
            painter.drawImage(corner + QPoint((cell.width() - thumb.width()) / 2,
                                              (cell.height() - thumb.height()) / 2),
                              thumb);
        }
        painter.drawText(QRect(corner.x(), corner.y() + cell.height(), cell.width(), labelHeight),
                         Qt::AlignCenter, shots[i].label);
    }
    // The painter would otherwise stay active on the sheet until main returns, past the saving.
    painter.end();
    // The ending of the file's name chooses the image format. A failed save returns 1, wrong usage
    // or an empty list 2.
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "kavanti-sheet: could not write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
