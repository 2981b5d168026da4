#pragma once

#include "kit/shell.h"
#include "platform/sharing.h"
#include "stage/label.h"

namespace kavanti {

/// The share sheet of a device that has none of its own, drawn over everything: the picture, the
/// title and the message, which can be copied, or the picture saved. It stays until closed.
class ShareSheet : public Item {
public:
    ShareSheet(Item& parent, Shell& shell, const SheetShare& share, const QDir& pictures);

private:
    void copy();
    void save();

    Shell& shell_;
    SheetShare share_;
    QDir pictures_;
    Label* note_ = nullptr;
};

} // namespace kavanti
