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

    /// `device` is one opened ahead, as the app's own start does; without it, the app opens a
    /// device of the kind that `options` ask for.
    App(const Platform& platform, const Options& options,
        std::unique_ptr<AudioDevice> device = nullptr)
        : course(options.assets), stage(options.assets, platform.device.screenSize()),
          mixer(stage.clock(), options.assets.filePath("sounds"),
                device ? std::move(device) : std::make_unique<AudioDevice>(options.output)),
          document(stage.root(), platform, mixer, course, options.assets, options.seed)
    {
        stage.scene().setBackgroundBrush(palette::indigo);
    }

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
