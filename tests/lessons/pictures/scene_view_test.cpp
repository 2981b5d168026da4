#include "lessons/pictures/scene_view.h"
#include "support/bare_stage.h"

namespace kavanti {
namespace {

using SceneViews = BareStage;

// Leaving a lesson at once, before the scene that its intro leads to is painted aside. Painting
// from a drawing that is gone shows only under the sanitizers, which run this too.
TEST_F(SceneViews, ThatGoWhileTheyArePaintedAsideWaitForThePaintingFirst)
{
    const QTransform toWindow;
    stage.prepareFrame(toWindow, 1);
    for (const QString name : {"places/landscape", "house/front"}) {
        auto* view = new SceneView(stage.root(), name);
        view->hide();
        view->drawAhead();
        delete view;
    }
    stage.prepareFrame(toWindow, 1);
    EXPECT_TRUE(stage.root().childItems().isEmpty());
}

} // namespace
} // namespace kavanti
