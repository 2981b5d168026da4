#pragma once

#include "stage/label.h"

namespace kavanti {

enum class Tone { Low, Mid, High };

/// A Yoruba word with a line over each syllable, as low, as high or in between as its tone.
class ToneWord : public Label {
public:
    ToneWord(Item& parent, const QRectF& box, const QString& word);

protected:
    void draw(QPainter& painter) override;

private:
    struct Syllable {
        int from;
        int length;
        Tone tone;
    };

    QTextLayout layout_;
    std::vector<Syllable> syllables_;
};

} // namespace kavanti
