#pragma once
// The studio's external pages, as addresses under the settings' "pages" section. Only http and
// https addresses open; a missing address is a warning line and nothing opens.
namespace game::pages {

inline constexpr const char* kPrivacyPolicy = "privacyPolicy";
inline constexpr const char* kTermsAndConditions = "termsAndConditions";
inline constexpr const char* kMoreGames = "moreGames";

// Opens the page under `key`.
void Open(const char* key);
// The store's details address ("storeDetails") followed by this application's identifier.
void OpenStorePage();

}  // namespace game::pages
