#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

// lupdate reads these marks in the source; the texts stay plain English here.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace kelvane::core {

// The player's language: each designed English text (in UTF-8) in its translation, or as it
// stands where the language has none. The desktop answers through Qt's installed catalogue,
// the page through the packed catalogue it fetched.
class Catalogue {
public:
    virtual ~Catalogue() = default;
    virtual std::string translate(std::string_view context, std::string_view english) const = 0;
    // Whether the windows are laid out right to left in this language.
    virtual bool rightToLeft() const = 0;
};

// The designed English.
class English final : public Catalogue {
public:
    std::string translate(std::string_view context, std::string_view english) const override;
    bool rightToLeft() const override { return false; }
};

// A catalogue in the page's packed form: records of context, English and translation, each of
// the three ended by a NUL byte. Its direction is its QT_LAYOUT_DIRECTION entry's.
class PackedCatalogue final : public Catalogue {
public:
    explicit PackedCatalogue(std::string_view packed);
    std::string translate(std::string_view context, std::string_view english) const override;
    bool rightToLeft() const override { return rightToLeft_; }

private:
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> texts_;
    bool rightToLeft_ = false;
};

// `pattern` with %1 ... %9 replaced by `args` in one pass, as Qt's QString::arg does: what the
// arguments hold (a name with "%1" in it) is never read for markers.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace kelvane::core
