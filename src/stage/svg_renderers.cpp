#include "stage/svg_renderers.h"

#include <QThreadPool>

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

void SvgRenderers::clear() const
{
    auto renderers = std::make_shared<std::vector<std::unique_ptr<QSvgRenderer>>>();
    {
        const std::scoped_lock lock(mutex_);
        renderers->swap(idle_);
    }
    // A large document takes a while to take apart; a worker does it, and the caller goes on.
    if (!renderers->empty())
        QThreadPool::globalInstance()->start([renderers] { renderers->clear(); });
}

} // namespace kavanti
