/*
 * Shows the pages of a compiled help file in a window, with a contents tree beside a browser. The
 * window opens the file through ChmFile, hands a pointer to HelpBrowser, and navigates by setting
 * "chm:" URLs as the browser's source. HelpBrowser::loadResource then answers each such URL with
 * bytes read from the file, and other schemes go to the base browser. Clicks on links come through
 * onAnchor so that only chm addresses stay inside. Each page change updates the title and selects
 * the matching tree entry. If the file did not open, an explanation page is shown and the tree is
 * hidden.
 */
#include "HelpWindow.h"

#include "ChmFile.h"
#include "UiLanguage.h"
#include "WindowLook.h"
#include "files/ProgramFolders.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStringDecoder>
#include <QStyle>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>

namespace mv627 {

namespace {

// Scheme of every address inside the help file: topicUrl builds such addresses, and loadResource
// and onAnchor test for it.
const QString ChmScheme = QStringLiteral("chm");
// Only marked for translation here, so each use passes it through tr() in the HelpWindow context.
const char* const BaseTitle = QT_TRANSLATE_NOOP("mv627::HelpWindow", "MV-627 Programming Software Help");

// The heading goes into both the title and the h2, so documentTitle reports it when the page is
// loaded through setSource.
QString page(const QString& heading, const QString& body) {
    return QStringLiteral("<html><head><title>%1</title></head><body><h2>%1</h2>%2</body></html>")
        .arg(heading, body);
}

// The message depends on whether anything exists at the path. A file that exists but did not open
// is called unreadable or damaged; an absent one is called not found. The path is HTML-escaped
// before it goes into the page.
QString missingFileHtml(const QString& path) {
    const bool exists = QFileInfo::exists(path);
    const QString heading =
        exists ? QObject::tr("Help file cannot be read") : QObject::tr("Help file not found");
    const QString reason = exists ? QObject::tr("is not a compiled help file, or it is damaged.")
                                  : QObject::tr("does not exist.");
    return page(heading, QObject::tr("<p>The help file</p><p><tt>%1</tt></p><p>%2</p>"
                                     "<p>Install the program again so that talvo.chm is beside it.</p>")
                             .arg(path.toHtmlEscaped(), reason));
}

// Shown in place of a page the file has no entry for; the topic name is escaped.
QString missingTopicHtml(const QString& topic) {
    return page(
        QObject::tr("Topic not found"),
        QObject::tr("<p>The topic <tt>%1</tt> is not in the help file.</p>").arg(topic.toHtmlEscaped()));
}

// Lets Qt pick the encoding from a byte order mark or a meta charset. When that yields no valid
// decoder, the bytes are read as UTF-8.
QString decodeHtml(const QByteArray& bytes) {
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    return decoder.isValid() ? QString(decoder(bytes)) : QString::fromUtf8(bytes);
}

// Undoes the four entity references that sitemap attribute values may hold. "&amp;" goes last so
// that "&amp;lt;" ends as "&lt;" and not as "<".
QString unescape(QString text) {
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// Item data role under which each contents entry keeps its page path.
constexpr int TopicRole = Qt::UserRole;

} // namespace

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    // Relative names from a page (pictures, stylesheets) are resolved against the current source,
    // so "pic.gif" on chm:/a/b.htm becomes chm:/a/pic.gif.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() != ChmScheme) return QTextBrowser::loadResource(type, url);
    // The decoded path keeps its leading slash, and that is the name passed to read. The
    // missing-topic message drops the slash with mid(1).
    const QString path = url.path(QUrl::FullyDecoded);
    const std::optional<QByteArray> bytes = file_ ? file_->read(path) : std::nullopt;
    // HTML is decoded with charset detection and stylesheets as UTF-8. Anything else, such as
    // pictures, is returned as raw bytes. A missing non-HTML resource gives an empty value.
    switch (type) {
    case QTextDocument::HtmlResource:
        return bytes ? decodeHtml(*bytes) : missingTopicHtml(path.mid(1));
    case QTextDocument::StyleSheetResource:
        return bytes ? QString::fromUtf8(*bytes) : QString();
    default:
        return bytes ? QVariant(*bytes) : QVariant();
    }
}

HelpWindow::HelpWindow(const QString& helpFile, const QString& topic, QWidget* parent)
    : QMainWindow(parent, Qt::Window), helpFile_(helpFile), file_(std::make_unique<ChmFile>(helpFile)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr(BaseTitle));
    setWindowIcon(toolIcon());
    // Sizes below are given in twips and turned into pixels by a scale taken from the window font.
    const TwipScale scale = TwipScale::forFont(font());

    contents_ = new QTreeWidget;
    contents_->setObjectName(QStringLiteral("HelpContents"));
    contents_->setHeaderHidden(true);
    contents_->setAccessibleName(tr("Topics"));
    browser_ = new HelpBrowser;
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setHelpFile(file_.get());
    browser_->setAccessibleName(tr("Topic"));
    browser_->setOpenLinks(false); // links go through onAnchor, which keeps other schemes outside
    auto* split = new QSplitter;
    split->addWidget(contents_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 1);
    // 2700 twips for the tree and 7200 for the page. The stretch factor sends any extra width to
    // the page.
    split->setSizes({scale.px(2700), scale.px(7200)});
    setCentralWidget(split);
    // The window may be resized; it opens no larger than the screen's free area.
    QSize size = scale.size(9900, 7200);
    // screen() is checked because it can be null.
    if (screen()) size = size.boundedTo(screen()->availableGeometry().size());
    resize(size);

    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->setObjectName(QStringLiteral("HelpToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* back = bar->addAction(
        QIcon::fromTheme(QStringLiteral("go-previous"), style()->standardIcon(QStyle::SP_ArrowBack)),
        tr("Back"), browser_, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    // Back and Forward start off; the browser's backwardAvailable and forwardAvailable signals
    // switch them on and off after each navigation.
    back->setEnabled(false);
    QAction* forward = bar->addAction(
        QIcon::fromTheme(QStringLiteral("go-next"), style()->standardIcon(QStyle::SP_ArrowForward)),
        tr("Forward"), browser_, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    QAction* home = bar->addAction(
        QIcon::fromTheme(QStringLiteral("go-home"), style()->standardIcon(QStyle::SP_DirHomeIcon)),
        tr("Contents"), this, [this] { showTopic(overviewTopic()); });
    // Disabled when the file did not open, since showTopic would then do nothing.
    home->setEnabled(file_->isOpen());
    // This action is added to the window, not the toolbar, so it has no button; only its shortcut
    // triggers it.
    auto* closeAction = new QAction(tr("Close"), this);
    closeAction->setShortcut(QKeySequence::Close);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);

    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::onAnchor);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::onSourceChanged);
    connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString topic = item->data(0, TopicRole).toString();
        if (!topic.isEmpty()) showTopic(topic);
    });
    // A single click is forwarded as an activation, so both open the entry's topic. Entries with
    // an empty page path open nothing.
    connect(contents_, &QTreeWidget::itemClicked, contents_, &QTreeWidget::itemActivated);

    // Without an open file, the early return skips both the contents and the first topic.
    if (!file_->isOpen()) {
        contents_->hide();
        browser_->setHtml(missingFileHtml(helpFile_));
        return;
    }
    loadContents();
    // The contents are loaded first, so the sourceChanged handler for this first page can already
    // select its tree entry.
    showTopic(topic);
}

HelpWindow::~HelpWindow() = default;

QString HelpWindow::helpFilePath() {
    return helpFilePath(programFolder(), uiLanguage());
}

QString HelpWindow::helpFilePath(const QString& programDir, const QString& language) {
    // For any other language, a file named with the language suffix is tried first, e.g. "de"
    // gives _de. If it is absent, the English file path is returned whether or not it exists.
    if (language != QLatin1String("en")) {
        const QString translated = shippedFile(programDir, QStringLiteral("talvo_%1.chm").arg(language));
        if (QFileInfo::exists(translated)) return translated;
    }
    return shippedFile(programDir, QStringLiteral("talvo.chm"));
}

QUrl HelpWindow::topicUrl(const QString& topic) {
    QUrl url;
    url.setScheme(ChmScheme);
    // A missing leading slash is added, so "a.htm" and "/a.htm" both give chm:/a.htm.
    // onSourceChanged relies on this when it compares tree entries with the current page.
    url.setPath(topic.startsWith(QLatin1Char('/')) ? topic : QLatin1Char('/') + topic);
    return url;
}

bool HelpWindow::helpFileOpen() const {
    return file_->isOpen();
}

void HelpWindow::showTopic(const QString& topic) {
    // Silently does nothing when the file is not open, so callers need not check first.
    if (file_->isOpen()) browser_->setSource(topicUrl(topic), QTextDocument::HtmlResource);
}

void HelpWindow::onAnchor(const QUrl& url) {
    // Because openLinks is off, every clicked link arrives here. Only chm links stay in the
    // browser; the desktop opens the rest.
    if (url.scheme() == ChmScheme)
        browser_->setSource(url, QTextDocument::HtmlResource);
    else
        QDesktopServices::openUrl(url);
}

void HelpWindow::onSourceChanged(const QUrl& url) {
    const QString title = browser_->documentTitle();
    // Gives "<page title> - <base title>", or the base title alone when the page has none.
    setWindowTitle(title.isEmpty() ? tr(BaseTitle) : title + QStringLiteral(" - ") + tr(BaseTitle));
    const QString path = url.path(QUrl::FullyDecoded);
    // Visits items in tree order and selects the first whose normalised path equals the page's.
    // When none matches, the selection stays as it was.
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        if (topicUrl((*it)->data(0, TopicRole).toString()).path(QUrl::FullyDecoded) == path) {
            contents_->setCurrentItem(*it);
            break;
        }
    }
}

// The table of contents is the sitemap that the help compiler stores beside the pages: nested
// lists whose entries carry a "Name" and a "Local" page.
void HelpWindow::loadContents() {
    // Takes the entry found for the .hhc suffix. When there is none, or it cannot be read, the
    // tree is hidden and stays empty.
    const QString sitemap = file_->findBySuffix(QStringLiteral(".hhc"));
    const std::optional<QByteArray> bytes = sitemap.isEmpty() ? std::nullopt : file_->read(sitemap);
    if (!bytes) {
        contents_->hide();
        return;
    }
    const QString text = decodeHtml(*bytes);
    // Matches either a ul tag (group 1 is "/" for a closing one) or a whole object element, whose
    // inner text is group 2. With dot-matches-all, the lazy .*? stops each object at its own
    // closing tag, even across lines.
    static const QRegularExpression token(QStringLiteral(R"(<(/?)ul\b[^>]*>|<object\b[^>]*>(.*?)</object>)"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    // Only catches params written with name before value, in double quotes.
    static const QRegularExpression param(
        QStringLiteral(R"re(<param\s+name\s*=\s*"([^"]*)"\s+value\s*=\s*"([^"]*)")re"),
        QRegularExpression::CaseInsensitiveOption);

    QList<QTreeWidgetItem*> parents; // the item each open list hangs under; null for the top
    QTreeWidgetItem* last = nullptr;
    // Counts the open lists. The outermost list has no entry above it, so only deeper lists push a
    // parent.
    int depth = 0;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // For a ul tag, group 2 does not take part in the match, so its start is -1.
        const bool isList = m.capturedStart(2) < 0;
        if (isList && m.captured(1).isEmpty()) {
            // Trace of <ul>A<ul>B</ul>C</ul>: depth 0→1, no push; A is top level. Then 1→2, A is
            // pushed, and B goes under A. The close, 2→1, pops A, and C is top level again. The
            // last close, 1→0, pops nothing.
            if (depth++ > 0) parents.append(last); // a nested list belongs to the entry before it
        } else if (isList) {
            // The isEmpty check keeps an unbalanced closing tag from popping an empty list.
            if (--depth > 0 && !parents.isEmpty()) parents.removeLast();
        } else {
            QString name, local;
            for (auto p = param.globalMatch(m.captured(2)); p.hasNext();) {
                const QRegularExpressionMatch pm = p.next();
                if (pm.captured(1).compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
                    name = unescape(pm.captured(2));
                else if (pm.captured(1).compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0)
                    local = unescape(pm.captured(2));
            }
            QTreeWidgetItem* parent = parents.isEmpty() ? nullptr : parents.last();
            last = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(contents_);
            last->setText(0, name);
            // An entry without "Local" stores an empty path, so it shows as a heading that opens
            // nothing.
            last->setData(0, TopicRole, local);
        }
    }
    contents_->expandAll();
    // Hidden when the sitemap gave no entries at all.
    if (contents_->topLevelItemCount() == 0) contents_->hide();
}

} // namespace mv627
