#pragma once

#include "kit/shell.h"
#include "stage/clip.h"

namespace kavanti {

/// The parchment on which descriptions are read. It rests rolled up on page 15; from the label
/// "open" it unrolls and stays open.
class DescriptionScroll : public Clip {
public:
    static constexpr int restingPage = 15;

    DescriptionScroll(Item& parent, const QRectF& box);

private:
    void unrolled(Visit& visit, double share);
};

/// The descriptions in one language: a legend's own on "gal1" … "gal20", and on "gal1b" … "gal21b"
/// what unlocks it. Page 1 is blank.
class Descriptions : public Clip {
public:
    Descriptions(Item& parent, const QRectF& box, const Course& course, Language language);

private:
    void addDescription(const QString& label, const QString& heading, const QString& body);
};

} // namespace kavanti
