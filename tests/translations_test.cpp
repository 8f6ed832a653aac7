// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The translations in i18n/ are whole and in step with the code: lupdate, reading the
// sources as the project reads them, changes none of them (no text the code has is
// missing, none the code lost is kept); lrelease finds nothing unfinished; each
// translation keeps the placeholders of its English text; each counted sentence has as
// many forms as its language counts with (English too, whose translation holds those
// sentences alone); and each language keeps the words its terms (i18n/terms_<code>.md)
// name for the game's things, in its translations, the desktop entry and the metainfo.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>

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

// The arguments the build's korvane-lupdate target runs lupdate with, one a line in the
// file the build writes, before the .ts files it names; empty when the file cannot be read.
QStringList LupdateArguments() {
    QFile file(QStringLiteral(KORVANE_LUPDATE_ARGUMENTS_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// A message of a .ts file, apart from the form lupdate writes, which its releases change.
// A counted sentence ("%n ship(s)") has its forms, one for each way its language counts,
// in place of a translation.
struct Message {
    QString context, source, translation, type; // type: "unfinished", or none
    QStringList forms;
    friend bool operator==(const Message&, const Message&) = default;

    bool counted() const { return source.contains("%n"); }
    // Its translation, or each of its forms.
    QStringList texts() const { return counted() ? forms : QStringList{translation}; }
};

// The messages of a .ts file, in the file's order; a message naming why when it cannot
// be read.
QList<Message> Messages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{"cannot read " + path, {}, {}, {}, {}}};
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
            Message m{context, source, {}, type, {}};
            while (ts.readNext() != QXmlStreamReader::EndElement || ts.name() != u"translation") {
                if (ts.atEnd()) {
                    break;
                }
                if (ts.isCharacters()) {
                    m.translation += ts.text();
                } else if (ts.isStartElement() && ts.name() == u"numerusform") {
                    m.forms << ts.readElementText();
                }
            }
            if (!m.forms.isEmpty()) {
                m.translation.clear();
            }
            messages.append(m);
        }
    }
    if (ts.hasError()) {
        messages.append({path + ": " + ts.errorString(), {}, {}, {}, {}});
    }
    return messages;
}

// A language's words for one of the game's things, as its terms file lists them.
struct Term {
    QString thing;
    QStringList words;   // every one said somewhere
    QStringList refused; // none said anywhere
};

// The code spans of a cell of a Markdown table: `Preis`, ` :`.
QStringList CodeSpans(const QString& cell) {
    static const QRegularExpression span("`([^`]+)`");
    QStringList spans;
    for (const QRegularExpressionMatch& m : span.globalMatch(cell)) {
        spans << m.captured(1);
    }
    return spans;
}

// The rows of i18n/terms_<language>.md, a table of Thing | Term | Never | Notes; a row
// naming why when the file cannot be read.
QList<Term> Terms(const QString& language) {
    const QString path = kSourceDir + "/i18n/terms_" + language + ".md";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {{"cannot read " + path, {}, {}}};
    }
    QList<Term> terms;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        const QStringList cells = line.split('|');
        if (!line.startsWith('|') || cells.size() != 6) {
            continue;
        }
        const QString thing = cells[1].trimmed();
        if (thing == "Thing" || thing.startsWith("---")) {
            continue;
        }
        terms.append({thing, CodeSpans(cells[2]), CodeSpans(cells[3])});
    }
    return terms;
}

// Where a refused word is caught: one that begins with a letter at the start of a word,
// with any ending; one written with a leading * anywhere inside a word too; a mark that
// is not a letter anywhere.
QRegularExpression Refusing(const QString& word) {
    const bool inside = word.startsWith('*') || !word.front().isLetter();
    const QString escaped = QRegularExpression::escape(word.startsWith('*') ? word.mid(1) : word);
    return QRegularExpression(inside ? escaped : "(?<!\\p{L})" + escaped,
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::UseUnicodePropertiesOption);
}

// A text a player of language reads, and where it is.
struct Said {
    QString where, text;
};

// Every text in language: its translations, and its lines of the desktop entry and
// of the metainfo.
QList<Said> Texts(const QString& language) {
    QList<Said> texts;
    for (const Message& m : Messages(TsFile(language))) {
        for (const QString& text : m.texts()) {
            texts.append({"korvane_" + language + ".ts", text});
        }
    }
    QFile entry(kSourceDir + "/desktop/korvane.desktop");
    if (entry.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QString key = "[" + language + "]=";
        for (const QString& line : QString::fromUtf8(entry.readAll()).split('\n')) {
            if (const qsizetype at = line.indexOf(key); at > 0) {
                texts.append({"korvane.desktop", line.mid(at + key.size())});
            }
        }
    }
    QFile metainfo(kSourceDir + "/desktop/org.korvane.korvane.metainfo.xml");
    if (metainfo.open(QIODevice::ReadOnly)) {
        QXmlStreamReader xml(&metainfo);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.attributes().value("xml:lang") == language) {
                texts.append({"org.korvane.korvane.metainfo.xml",
                              xml.readElementText(QXmlStreamReader::IncludeChildElements)});
            }
        }
    }
    return texts;
}

QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder("%[0-9]+");
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) {
        found.insert(m.captured());
    }
    return found;
}

// How many forms language counts with, as Qt's own tools give them: the forms lupdate
// makes for a counted sentence in a new translation into it; 0 when it cannot tell.
int FormsCounted(const QString& language) {
    const QTemporaryDir scratch;
    QFile source(scratch.filePath("counted.cpp"));
    if (!scratch.isValid() || !source.open(QIODevice::WriteOnly)) {
        return 0;
    }
    source.write("QString Ships(int n) { return QObject::tr(\"%n ship(s)\", nullptr, n); }\n");
    source.close();
    const QString ts = scratch.filePath("counted.ts");
    bool ok = false;
    Run(KORVANE_LUPDATE, {"-silent", "-target-language", language, source.fileName(), "-ts", ts},
        &ok);
    const QList<Message> messages = Messages(ts);
    return ok && messages.size() == 1 ? static_cast<int>(messages.front().forms.size()) : 0;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void languages_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : QString(KORVANE_LANGUAGES).split(',')) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void translations_data() {
        languages_data();
        QTest::newRow("en") << QString("en");
    }

    // lupdate as the build's korvane-lupdate target runs it, with the same arguments, on
    // a copy; English's translation holds only the counted sentences.
    void inStepWithTheSources_data() { translations_data(); }
    void inStepWithTheSources() {
        QFETCH(QString, language);
        const QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString copy = scratch.filePath("korvane_" + language + ".ts");
        QVERIFY(QFile::copy(TsFile(language), copy));
        QStringList arguments = LupdateArguments();
        QVERIFY2(!arguments.isEmpty(), KORVANE_LUPDATE_ARGUMENTS_FILE " holds no arguments");
        if (language == "en") {
            arguments << "-pluralonly";
        }
        bool ok = false;
        const QString said = Run(KORVANE_LUPDATE, arguments + QStringList{"-ts", copy}, &ok);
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
        QVERIFY2(counts.captured(1).toInt() > (language == "en" ? 5 : 100), qPrintable(said));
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
            const QStringList texts = m.texts();
            if (!m.type.isEmpty() || texts.isEmpty() || texts.contains(QString())) {
                faults << "not translated: " + m.source;
                continue;
            }
            for (const QString& text : texts) {
                if (Placeholders(text) != Placeholders(m.source)) {
                    faults << QString("placeholders differ: \"%1\" -> \"%2\"").arg(m.source, text);
                }
            }
        }
        QVERIFY(messages.size() > (language == "en" ? 5 : 100));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // Every counted sentence, and nothing else, has a form for each way its language
    // counts (Russian and Polish three: 1, 2 to 4, 5 and more, with 12 to 14 apart), each
    // saying the count; the English translation has every counted sentence of the code.
    void countedSentencesHaveEveryForm_data() { translations_data(); }
    void countedSentencesHaveEveryForm() {
        QFETCH(QString, language);
        const int forms = FormsCounted(language);
        QVERIFY2(forms > 0, qPrintable("lupdate gives no forms for " + language));
        if (language == "ru" || language == "pl") {
            QCOMPARE(forms, 3);
        }
        QStringList faults;
        QSet<QString> counted;
        for (const Message& m : Messages(TsFile(language))) {
            if (m.counted()) {
                counted.insert(m.source);
            }
            if (m.counted() != !m.forms.isEmpty()) {
                faults << QString("%1 has %2 forms").arg(m.source).arg(m.forms.size());
            } else if (m.counted() && m.forms.size() != forms) {
                faults << QString("%1 has %2 forms, not %3")
                              .arg(m.source)
                              .arg(m.forms.size())
                              .arg(forms);
            }
            for (const QString& form : m.forms) {
                if (!form.contains("%n")) {
                    faults << QString("%1: the form \"%2\" does not say the count")
                                  .arg(m.source, form);
                }
            }
        }
        QVERIFY(!counted.isEmpty());
        QSet<QString> english;
        for (const Message& m : Messages(TsFile("en"))) {
            english.insert(m.source);
        }
        QCOMPARE(counted, english);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // Every text of a language calls each of the game's things by the one word its
    // terms give it, and says each of the words given somewhere.
    void termsKept_data() { languages_data(); }
    void termsKept() {
        QFETCH(QString, language);
        const QList<Term> terms = Terms(language);
        QStringList things;
        for (const Term& term : terms) {
            things << term.thing;
        }
        for (const char* thing :
             {"hull", "beam", "launcher or tube", "torpedo", "engine", "fighter bay", "fleet",
              "cost", "crew", "fuel", "kill", "destroy"}) {
            QVERIFY2(things.contains(thing),
                     qPrintable(QString("i18n/terms_%1.md names no word for %2: %3")
                                    .arg(language, thing, things.join(", "))));
        }

        const QList<Said> texts = Texts(language);
        QSet<QString> sources;
        for (const Said& said : texts) {
            sources.insert(said.where);
        }
        QCOMPARE(sources.size(), 3);
        QVERIFY(texts.size() > 100);

        QStringList faults;
        for (const Term& term : terms) {
            for (const QString& word : term.words) {
                const bool used = std::any_of(texts.cbegin(), texts.cend(), [&](const Said& s) {
                    return s.text.contains(word, Qt::CaseInsensitive);
                });
                if (!used) {
                    faults << QString("i18n/terms_%1.md gives \"%2\" for %3, which no text says")
                                  .arg(language, word, term.thing);
                }
            }
            for (const QString& word : term.refused) {
                const QRegularExpression refused = Refusing(word);
                QVERIFY2(refused.isValid(), qPrintable(word));
                for (const Said& said : texts) {
                    if (said.text.contains(refused)) {
                        faults << QString("%1 says \"%2\", which i18n/terms_%3.md refuses for "
                                          "%4: %5")
                                      .arg(said.where, word, language, term.thing, said.text);
                    }
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
