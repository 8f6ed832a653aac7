// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The translations in i18n/ are whole and in step with the code: lupdate, reading the
// sources as the project reads them, changes none of them (no text the code has is
// missing, none the code lost is kept); lrelease finds nothing unfinished; and each
// translation keeps the placeholders of its English text.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString kSourceDir = QStringLiteral(KORVANE_SOURCE_DIR);

QString TsFile(const QString& language) {
    return kSourceDir + "/i18n/korvane_" + language + ".ts";
}

// Runs program with arguments to its end; its output, both streams, or why it failed.
QString Run(const QString& program, const QStringList& arguments, bool* ok) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    *ok = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
          process.exitCode() == 0;
    const QString output = QString::fromLocal8Bit(process.readAll());
    return *ok ? output : output + process.errorString();
}

// A message of a .ts file, apart from the form lupdate writes, which its releases change.
struct Message {
    QString context, source, translation, type; // type: "unfinished", or none
    friend bool operator==(const Message&, const Message&) = default;
};

// The messages of a .ts file, in the file's order; a message naming why when it cannot
// be read.
QList<Message> Messages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{"cannot read " + path, {}, {}, {}}};
    }
    QXmlStreamReader ts(&file);
    QList<Message> messages;
    QString context, source;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (ts.name() == u"name") {
            context = ts.readElementText();
        } else if (ts.name() == u"source") {
            source = ts.readElementText();
        } else if (ts.name() == u"translation") {
            const QString type = ts.attributes().value("type").toString();
            messages.append({context, source, ts.readElementText(), type});
        }
    }
    if (ts.hasError()) {
        messages.append({path + ": " + ts.errorString(), {}, {}, {}});
    }
    return messages;
}

QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder("%[0-9]+");
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) {
        found.insert(m.captured());
    }
    return found;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void translations_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : QString(KORVANE_LANGUAGES).split(',')) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }

    // lupdate as the build's korvane-lupdate target runs it, on a copy.
    void inStepWithTheSources_data() { translations_data(); }
    void inStepWithTheSources() {
        QFETCH(QString, language);
        const QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString copy = scratch.filePath("korvane_" + language + ".ts");
        QVERIFY(QFile::copy(TsFile(language), copy));
        bool ok = false;
        const QString said = Run(KORVANE_LUPDATE,
                                 {"-silent", "-locations", "none", "-no-obsolete", "-I", kSourceDir,
                                  kSourceDir + "/windows", kSourceDir + "/app", "-ts", copy},
                                 &ok);
        QVERIFY2(ok, qPrintable(said));
        QVERIFY2(Messages(copy) == Messages(TsFile(language)),
                 qPrintable(QString("lupdate changes i18n/korvane_%1.ts: run the korvane-lupdate "
                                    "target and translate what it adds")
                                .arg(language)));
    }

    void nothingUnfinished_data() { translations_data(); }
    void nothingUnfinished() {
        QFETCH(QString, language);
        const QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        bool ok = false;
        const QString said =
            Run(KORVANE_LRELEASE, {TsFile(language), "-qm", scratch.filePath("out.qm")}, &ok);
        QVERIFY2(ok, qPrintable(said));
        static const QRegularExpression generated(
            R"(Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\))");
        const QRegularExpressionMatch counts = generated.match(said);
        QVERIFY2(counts.hasMatch(), qPrintable(said));
        QVERIFY2(counts.captured(1).toInt() > 100, qPrintable(said));
        QVERIFY2(counts.captured(3) == "0", qPrintable(said));
        QVERIFY2(!said.contains("untranslated"), qPrintable(said));
    }

    // Every translation names each value its English text names, and nothing more; it is
    // neither empty nor marked unfinished.
    void placeholdersKept_data() { translations_data(); }
    void placeholdersKept() {
        QFETCH(QString, language);
        const QList<Message> messages = Messages(TsFile(language));
        QStringList faults;
        for (const Message& m : messages) {
            if (!m.type.isEmpty() || m.translation.isEmpty()) {
                faults << "not translated: " + m.source;
            } else if (Placeholders(m.translation) != Placeholders(m.source)) {
                faults << QString("placeholders differ: \"%1\" -> \"%2\"")
                              .arg(m.source, m.translation);
            }
        }
        QVERIFY(messages.size() > 100);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
