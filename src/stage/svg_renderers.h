#pragma once

#include <QByteArray>
#include <QSvgRenderer>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace kavanti {

/// Renderers of one SVG document for threads that draw it side by side. A renderer serves one
/// thread at a time, so each draw borrows one: the document is read once for each thread that
/// draws it at the same time, not once for every band, and those read are kept until `clear`.
class SvgRenderers {
public:
    SvgRenderers() = default;

    /// Draws `svg` from now on, letting go of the renderers of the document before it.
    void setDocument(QByteArray svg);

    /// Runs `draw` with a renderer of the document that no other thread uses meanwhile.
    void use(const std::function<void(QSvgRenderer&)>& draw) const;

    /// Lets go of the renderers read so far.
    void clear() const;

private:
    QByteArray svg_;
    mutable std::mutex mutex_;
    mutable std::vector<std::unique_ptr<QSvgRenderer>> idle_;
};

} // namespace kavanti
