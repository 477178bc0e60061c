#include "platform/browser/Browser.h"

#include "FallbackFontLanguages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QTranslator>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

namespace kelvane::platform {

namespace {

// The page's script (packaging/web/page.js) does the page's part: kelvanePage.*. These are
// JavaScript, which the C++ formatter would mangle.
// clang-format off
EM_JS(void, pageAnnounce, (const char* message), {
    if (globalThis.kelvanePage) {
        globalThis.kelvanePage.announce(UTF8ToString(message));
    }
});

EM_JS(void, pageEnded, (const char* line, const char* button), {
    if (globalThis.kelvanePage) {
        globalThis.kelvanePage.ended(UTF8ToString(line), UTF8ToString(button));
    }
});

// Two animation frames: the compositor draws the painted window in the first.
EM_JS(void, pagePainted, (), {
    requestAnimationFrame(function() {
        requestAnimationFrame(function() {
            performance.mark("first-paint");
            if (globalThis.kelvanePage) {
                globalThis.kelvanePage.painted();
            }
            _kelvane_painted();
        });
    });
});

EM_JS(void, pageMark, (const char* step), {
    performance.mark("kelvane-" + UTF8ToString(step));
});

EM_JS(void, pageLanguage, (const char* language, int rightToLeft), {
    if (globalThis.kelvanePage) {
        globalThis.kelvanePage.language(UTF8ToString(language), rightToLeft !== 0);
    }
});

EM_JS(int, pageOpen, (const char* address), {
    // noopener: the new tab gets no handle on this page.
    window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
    return 1;
});
// clang-format on

// What waits for the first frame on the screen.
std::function<void()>& afterFirstPaint() {
    static std::function<void()> waiting;
    return waiting;
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            pagePainted();
            deleteLater();
        }
        return false;
    }
};

// The language of the game's catalogue ("ja", "zh_TW"); English has none.
QString catalogueLanguage() {
    const auto catalogues = qApp->findChildren<QTranslator*>();
    return catalogues.isEmpty() ? QString() : catalogues.constFirst()->language();
}

// The page's language tag for the game's language: "de", "zh-TW"; "en" for the designed English.
QString pageLanguageTag() {
    const QString language = catalogueLanguage();
    return language.isEmpty() ? QStringLiteral("en")
                              : QString(language).replace(QLatin1Char('_'), QLatin1Char('-'));
}

// Qt's fallback font, cut down to the scripts of names and texts (packaging/web): for the
// letters the designed fallback font has not.
constexpr char FallbackFontFile[] = "fonts/DejaVuSans-Subset.ttf";
bool fallbackFontAsked = false;

// Whether the language's texts need the fallback font to be drawn at all.
bool needsFallbackFont() {
    const QString language = catalogueLanguage();
    return std::any_of(std::begin(FallbackFontLanguages), std::end(FallbackFontLanguages),
                       [&](const char* needing) { return language == QLatin1String(needing); });
}

// A CJK font that a language's texts are drawn in, as the desktop picks it by language, and
// its file on the page (packaging/web).
struct CjkFont {
    QString family;
    QString file;
};

CjkFont cjkFont() {
    const QString language = catalogueLanguage();
    const auto font = [](const char* region) {
        return CjkFont{QStringLiteral("Noto Sans CJK ") + QString::fromLatin1(region).toUpper(),
                       QStringLiteral("fonts/NotoSansCJK%1-Subset.otf").arg(QLatin1String(region))};
    };
    if (language.startsWith(QLatin1String("ja"))) {
        return font("jp");
    }
    if (language.startsWith(QLatin1String("ko"))) {
        return font("kr");
    }
    if (language == QLatin1String("zh_TW")) {
        return font("tc");
    }
    if (language.startsWith(QLatin1String("zh"))) {
        return font("sc");
    }
    return {};
}

void addFont(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QFontDatabase::addApplicationFontFromData(file.readAll());
    }
}

void fetched(emscripten_fetch_t* fetch) {
    const std::unique_ptr<std::function<void(const QByteArray&)>> then(
        static_cast<std::function<void(const QByteArray&)>*>(fetch->userData));
    const QByteArray data =
        fetch->status == 200 ? QByteArray(fetch->data, qsizetype(fetch->numBytes)) : QByteArray();
    emscripten_fetch_close(fetch);
    (*then)(data);
}

} // namespace

void prepareBrowserPage(std::function<void()> ready) {
    // The language and its catalogue are in by now.
    markStartStep("catalogue");
    // Built in by packaging/web: the designed fallback font. Each font registered costs the
    // start its parsing.
    addFont(QStringLiteral(":/kelvane/fonts/LiberationSans-Regular.ttf"));
    pageLanguage(pageLanguageTag().toUtf8().constData(),
                 QGuiApplication::layoutDirection() == Qt::RightToLeft ? 1 : 0);
    // A file of the page fetched before the windows are built: the language's CJK font, or
    // Qt's fallback where the language's texts need it (never both: the CJK languages are
    // not among those). Without it (a failed fetch) the windows still come, with boxes for
    // its letters.
    QString first = cjkFont().file;
    if (needsFallbackFont()) {
        first = QString::fromLatin1(FallbackFontFile);
        fallbackFontAsked = true;
    }
    if (first.isEmpty()) {
        ready();
        return;
    }
    fetchFromPage(first, [ready = std::move(ready)](const QByteArray& font) {
        if (!font.isEmpty()) {
            QFontDatabase::addApplicationFontFromData(font);
        }
        ready();
    });
}

void fetchFallbackFont() {
    if (std::exchange(fallbackFontAsked, true)) {
        return;
    }
    fetchFromPage(QString::fromLatin1(FallbackFontFile), [](const QByteArray& font) {
        if (font.isEmpty() || QFontDatabase::addApplicationFontFromData(font) < 0) {
            return;
        }
        // Text laid out before the font came, a name typed in a script only it has, is laid
        // out again with it.
        for (QWidget* widget : QApplication::allWidgets()) {
            QEvent change(QEvent::FontChange);
            QCoreApplication::sendEvent(widget, &change);
            widget->update();
        }
    });
}

void fetchFromPage(const QString& path, std::function<void(const QByteArray&)> then) {
    emscripten_fetch_attr_t request;
    emscripten_fetch_attr_init(&request);
    std::strcpy(request.requestMethod, "GET");
    request.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    request.onsuccess = fetched;
    request.onerror = fetched;
    request.userData = new std::function<void(const QByteArray&)>(std::move(then));
    emscripten_fetch(&request, path.toUtf8().constData());
}

QStringList browserFontFamilies(const QString& designed) {
    QStringList families{designed};
    if (const QString cjk = cjkFont().family; !cjk.isEmpty()) {
        families << cjk;
    }
    return families;
}

void markStartStep(const char* step) { pageMark(step); }

void markFirstPaint(QWidget& window, std::function<void()> then) {
    afterFirstPaint() = std::move(then);
    window.installEventFilter(new FirstPaint(&window));
}

void announceInPage(const QString& message) { pageAnnounce(message.toUtf8().constData()); }

void announceWindow(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (const auto* label : window.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window) && !label->text().isEmpty()) {
            texts << label->text();
        }
    }
    announceInPage(texts.join(QLatin1String(". ")));
}

void endInPage() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    //: The browser page's line after Quit (a browser tab cannot close itself), spoken.
    const QString line = QCoreApplication::translate("WebPage", "You have quit Kelvane.");
    //: The button on that page that starts the game again, from the setup window.
    const QString button = QCoreApplication::translate("WebPage", "Start Again");
    pageEnded(line.toUtf8().constData(), button.toUtf8().constData());
}

bool openInNewTab(const QString& address) { return pageOpen(address.toUtf8().constData()) != 0; }

} // namespace kelvane::platform

// Called by the page once the first frame is on the screen (pagePainted, above).
extern "C" EMSCRIPTEN_KEEPALIVE void kelvane_painted() {
    if (auto then = std::exchange(kelvane::platform::afterFirstPaint(), {})) {
        then();
    }
}
