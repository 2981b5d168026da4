#pragma once

#include <QCache>
#include <QDir>
#include <QPixmap>

namespace kavanti {

/// Draws SVG files once per size, and keeps the most recently used.
class PictureCache {
public:
    explicit PictureCache(const QDir& folder);

    /// `name` is a path such as "glyphs/home". The picture is centred in `size` and keeps its
    /// shape. `part`, in the picture's own units, picks what to show of it; by default, all.
    /// A picture that can't be read comes out clear.
    QPixmap pixmap(const QString& name, QSize size, const QRectF& part = {});

    /// The file of the picture `name`, for those who read its parts.
    QString fileOf(const QString& name) const { return folder_.filePath(name + ".svg"); }

private:
    QDir folder_;
    QCache<QString, QPixmap> cache_;
};

} // namespace kavanti
