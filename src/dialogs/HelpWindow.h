#pragma once
// The tool's help viewer: shows the pages of the compiled help file beside the program, with
// its table of contents, following links and showing pictures from inside the file.

#include <QMainWindow>
#include <QTextBrowser>
#include <memory>

class QTreeWidget;
class QTreeWidgetItem;

namespace mv627 {

class ChmFile;

// A text browser whose pages and pictures come out of a compiled help file.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr) : QTextBrowser(parent) {}
    void setHelpFile(const ChmFile* file) { file_ = file; }
    QVariant loadResource(int type, const QUrl& name) override;

private:
    const ChmFile* file_ = nullptr;
};

class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& helpFile, const QString& topic = overviewTopic(),
                        QWidget* parent = nullptr);
    ~HelpWindow() override;

    // The help file in the language the window is shown in, beside the program (or in an
    // installed copy's data folder), whatever the current folder is.
    static QString helpFilePath();
    // The help file for language ("de", "zh_CN"): "talvo_de.chm" where programDir has one, else
    // the English "talvo.chm".
    static QString helpFilePath(const QString& programDir, const QString& language);
    static QString overviewTopic() { return QStringLiteral(u"概述.htm"); }
    // The address of a topic inside the help file.
    static QUrl topicUrl(const QString& topic);

    QString helpFile() const { return helpFile_; }
    bool helpFileOpen() const;
    void showTopic(const QString& topic);
    HelpBrowser* browser() const { return browser_; }
    QTreeWidget* contents() const { return contents_; }

private:
    void loadContents();
    void onAnchor(const QUrl& url);
    void onSourceChanged(const QUrl& url);

    QString helpFile_;
    std::unique_ptr<ChmFile> file_;
    HelpBrowser* browser_ = nullptr;
    QTreeWidget* contents_ = nullptr;
};

} // namespace mv627
