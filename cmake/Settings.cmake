# Every address and id that the app uses. Set your own when configuring, for example
#     cmake -B build -DKAVANTI_REGISTRATION_URL=https://your.site/kelvaroster.php
# The defaults name nobody real, and a host under .invalid never resolves, so an unconfigured
# build sends a child's name nowhere.

# Declares the cache variable KAVANTI_<name> and the constant kavanti::settings::<name>.
macro(setting name default description)
    set(KAVANTI_${name} "${default}" CACHE STRING "${description}")
    string(APPEND SETTINGS_AS_CONSTANTS
        "inline constexpr const char* ${name} = R\"setting(${KAVANTI_${name}})setting\";\n")
endmacro()

setting(PROBE_URL "https://example.org/"
    "A site that answers whenever the network is up")
setting(REGISTRATION_URL "https://kavanti.invalid/kelvaroster.php"
    "Where a registration is posted")
setting(REGISTRATION_RECIPIENT "registrations@kavanti.invalid"
    "The recipient named in a registration")
setting(REGISTRATION_SUBJECT "Kavanti registration"
    "The subject named in a registration")

setting(ONESIGNAL_APP_ID "00000000-0000-0000-0000-000000000000"
    "The push service's application id")
setting(GCM_PROJECT_NUMBER "000000000000"
    "The push sender number")

setting(FACEBOOK_APP_ID "000000000000000"
    "The app's id at the social network")
setting(SHARE_DIALOG_URL "https://facebook.invalid/dialog/feed"
    "The social network's share dialog, without a query")
setting(STORE_URL "https://store.invalid/kavanti"
    "The app's store page")
setting(APP_PICTURE_URL "https://kavanti.invalid/kavanti.png"
    "A picture of the app, shown when it is shared")
setting(SHARE_LINK "kavanti.invalid/app"
    "The app's short address in a shared message, without scheme")
setting(MAKER_HANDLE "@kavanti.invalid"
    "The maker's account name in a shared message")

setting(LANGUAGE_APP_URL "https://store.invalid/soravel"
    "The store page of the sibling app for another language")
setting(GREETINGS_APP_URL "https://store.invalid/kavan-dembra"
    "The store page of the sibling greetings app")
setting(FACEBOOK_URL "https://facebook.invalid/kavanti"
    "The maker's page on Facebook")
setting(TWITTER_URL "https://twitter.invalid/kavanti"
    "The maker's page on Twitter")
setting(APPS_URL "https://kavanti.invalid/apps"
    "The page that lists the maker's apps")
setting(FEEDBACK_EMAIL "feedback@kavanti.invalid"
    "Where feedback is mailed")

setting(APP_ID "invalid.kavanti.Kavanti"
    "The app's id on a desktop, which names its desktop entry, icon and AppStream description")

configure_file(${PROJECT_SOURCE_DIR}/src/platform/settings.h.in
    ${PROJECT_BINARY_DIR}/generated/platform/settings.h @ONLY)
