#include "platform/Browser.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QTranslator>
#include <QWidget>

#include <emscripten.h>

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
        });
    });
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

// The CJK font that a language's texts are drawn in, as the desktop picks it by language.
QString cjkFamily() {
    const QString language = catalogueLanguage();
    if (language.startsWith(QLatin1String("ja"))) {
        return QStringLiteral("Noto Sans CJK JP");
    }
    if (language.startsWith(QLatin1String("ko"))) {
        return QStringLiteral("Noto Sans CJK KR");
    }
    if (language == QLatin1String("zh_TW")) {
        return QStringLiteral("Noto Sans CJK TC");
    }
    if (language.startsWith(QLatin1String("zh"))) {
        return QStringLiteral("Noto Sans CJK SC");
    }
    return {};
}

} // namespace

void prepareBrowserPage() {
    // Built in by packaging/web: the designed fallback font whole, the CJK fonts cut down to
    // the catalogues' characters.
    static const char* const fonts[] = {
        ":/kelvane/fonts/LiberationSans-Regular.ttf", ":/kelvane/fonts/NotoSansCJKjp-Subset.otf",
        ":/kelvane/fonts/NotoSansCJKkr-Subset.otf",   ":/kelvane/fonts/NotoSansCJKsc-Subset.otf",
        ":/kelvane/fonts/NotoSansCJKtc-Subset.otf",
    };
    for (const char* font : fonts) {
        QFile file(QString::fromLatin1(font));
        if (file.open(QIODevice::ReadOnly)) {
            QFontDatabase::addApplicationFontFromData(file.readAll());
        }
    }
    pageLanguage(pageLanguageTag().toUtf8().constData(),
                 QGuiApplication::layoutDirection() == Qt::RightToLeft ? 1 : 0);
}

QStringList browserFontFamilies(const QString& designed) {
    QStringList families{designed};
    if (const QString cjk = cjkFamily(); !cjk.isEmpty()) {
        families << cjk;
    }
    return families;
}

void markFirstPaint(QWidget& window) { window.installEventFilter(new FirstPaint(&window)); }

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
