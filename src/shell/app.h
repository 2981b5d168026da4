#pragma once

#include "shell/kavan_and.h"
#include "stage/stage.h"

namespace kavanti {

/// The whole app but for its window, put together on some platform.
struct App {
    struct Options {
        QDir assets;
        Output::Kind output = Output::Kind::SoundCard;
        std::uint32_t seed = 0;
    };

    App(const Platform& platform, const Options& options)
        : course(options.assets), stage(options.assets, platform.device.screenSize()),
          mixer(stage.clock(), options.assets.filePath("sounds"), options.output),
          document(stage.root(), platform, mixer, course, options.assets, options.seed)
    {
        stage.scene().setBackgroundBrush(palette::indigo);
    }

    static bool holdsAssets(const QDir& folder) { return folder.exists("texts"); }

    void start()
    {
        stage.handle([this] { document.start(); });
    }

    Course course;
    Stage stage;
    Mixer mixer;
    Kavan_And document;
};

} // namespace kavanti
