#include "core/Languages.h"

namespace kelvane::core {

namespace {

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool all(std::string_view s, bool (*test)(char)) {
    for (const char c : s) {
        if (!test(c)) {
            return false;
        }
    }
    return !s.empty();
}

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// A language tag's parts in the catalogues' spelling: "pt", "Latn", "AO".
struct Tag {
    std::string language;
    std::string script;
    std::string region;
};

// BCP 47 ("zh-Hant-HK") or POSIX ("pt_BR.UTF-8@euro"); variants and extensions are dropped.
// False for what is no language tag.
bool parse(std::string_view text, Tag& tag) {
    text = text.substr(0, text.find_first_of(".@"));
    bool first = true;
    while (!text.empty()) {
        const std::size_t cut = text.find_first_of("-_");
        const std::string_view part = text.substr(0, cut);
        text = cut == std::string_view::npos ? std::string_view{} : text.substr(cut + 1);
        if (first) {
            if (part.size() < 2 || part.size() > 8 || !all(part, isAlpha)) {
                return false;
            }
            for (const char c : part) {
                tag.language += lower(c);
            }
            first = false;
        } else if (part.size() == 4 && all(part, isAlpha) && tag.script.empty() &&
                   tag.region.empty()) {
            tag.script += upper(part[0]);
            for (const char c : part.substr(1)) {
                tag.script += lower(c);
            }
        } else if (((part.size() == 2 && all(part, isAlpha)) ||
                    (part.size() == 3 && all(part, isDigit))) &&
                   tag.region.empty()) {
            for (const char c : part) {
                tag.region += upper(c);
            }
        } else {
            break;
        }
    }
    return !first;
}

// The catalogue a language's regions read when theirs has none of its own ("de" already serves
// de_AT): Portuguese is written as in Portugal everywhere but Brazil, Chinese by its script
// (Hong Kong, Macau and Taiwan traditional, Singapore and the mainland simplified), and
// Norwegian and Nynorsk readers read Bokmål.
std::string sameLanguageCatalogue(const Tag& tag) {
    if (tag.language == "pt") {
        return "pt_PT";
    }
    if (tag.language == "zh") {
        const bool traditional = tag.script.empty()
                                     ? tag.region == "TW" || tag.region == "HK" || tag.region == "MO"
                                     : tag.script == "Hant";
        return traditional ? "zh_TW" : "zh_CN";
    }
    if (tag.language == "nn" || tag.language == "no") {
        return "nb";
    }
    return {};
}

} // namespace

std::string chooseCatalogue(const std::vector<std::string>& tags,
                            const std::function<bool(const std::string&)>& has) {
    // The first language that is English or has a catalogue wins, so an English reader never
    // pays for loading one.
    for (const std::string& text : tags) {
        const std::string_view plain = std::string_view(text).substr(0, text.find_first_of(".@"));
        if (sameLetters(plain, "C") || sameLetters(plain, "POSIX")) {
            return {};
        }
        Tag tag;
        if (!parse(text, tag)) {
            continue;
        }
        if (tag.language == "en") {
            return {};
        }
        // The tag and its shorter forms ("pt_Latn_AO", "pt_AO", "pt_Latn", "pt"), then its
        // language's.
        const std::string script = tag.script.empty() ? "" : "_" + tag.script;
        const std::string region = tag.region.empty() ? "" : "_" + tag.region;
        const std::string names[] = {tag.language + script + region, tag.language + region,
                                     tag.language + script, tag.language,
                                     sameLanguageCatalogue(tag)};
        for (const std::string& name : names) {
            if (!name.empty() && has(name)) {
                return name;
            }
        }
    }
    return {};
}

} // namespace kelvane::core
