/*
 * Lends out parsed renderers from a shared list, parsing the document anew when none is idle. The
 * lock covers taking and returning but not the drawing, so draws can overlap.
 */
#include "stage/svg_renderers.h"

namespace kavanti {

void SvgRenderers::use(const std::function<void(QSvgRenderer&)>& draw) const
{
    std::unique_ptr<QSvgRenderer> renderer;
    {
        const std::scoped_lock lock(mutex_);
        if (!idle_.empty()) {
            renderer = std::move(idle_.back());
            idle_.pop_back();
        }
    }
    if (!renderer)
        renderer = std::make_unique<QSvgRenderer>(svg_);
    draw(*renderer);
    const std::scoped_lock lock(mutex_);
    idle_.push_back(std::move(renderer));
}

void SvgRenderers::setDocument(QByteArray svg)
{
    const std::scoped_lock lock(mutex_);
    idle_.clear();
    svg_ = std::move(svg);
}

// The document stays, so the next `use` parses it again.
void SvgRenderers::clear() const
{
    const std::scoped_lock lock(mutex_);
    idle_.clear();
}

} // namespace kavanti
