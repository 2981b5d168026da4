#pragma once

#include "kit/button.h"
#include "stage/text_field.h"

namespace kavanti {

/// The form that stands on either side of the chosen character. It only shows; its screen decides.
class RegistrationForm : public Multilingual {
public:
    /// A field, with the highlight that flashes round it when played from its page 2.
    struct Entry {
        TextField* field = nullptr;
        Clip* highlight = nullptr;
    };

    RegistrationForm(Item& parent, const Course& course);

    Entry name;
    Entry email;

    /// The no-connection note, on its page 2.
    Clip* mcRegCon = nullptr;

    Button* btnRegYes = nullptr;
    Button* btnRegNo = nullptr;
    Button* btnRegCancel = nullptr;

private:
    struct EntryLook;

    Entry addEntry(Item& card, const EntryLook& look);
    void addConnectionNote(Item& card, const Phrase& note);
    void addQuestion(const Course& course);
};

} // namespace kavanti
