// The fleet's window under keys and clicks, with simulated radios as processes.
#include "attempt_records.h"
#include "fleet_setup.h"
#include "fleet_window_fixture.h"
#include "journal_queries.h"
#include "journal_report.h"
#include "port_card.h"
#include "row_model.h"
#include "sql_journal.h"

#include <QAbstractItemModelTester>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QtWidgets>

#include <unistd.h>

namespace mr4500x {
namespace {

class FleetWindowTest : public FleetFixture {
protected:
  FleetWindowTest() { WatchForDialogs(); }
  void Open() {
    ShowWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  void Type(const char* edit, const std::string& text) {
    QTest::keyClicks(Find<QLineEdit>(edit), QString::fromStdString(text));
  }
  // Chooses all, by keys alone.
  void ChoosePlanAndPorts() {
    Open();
    QTest::keyClick(window.get(), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("txtTemplate"));
    Type("txtTemplate", Path("taxi.K4X"));
    Type("txtRows", Path("rows.csv"));
    auto* const ports = Find<QListWidget>("lstPorts");
    QTest::mouseClick(Find<QPushButton>("cmdAllPorts"), Qt::LeftButton);
    for (int i = 0; i < ports->count(); ++i)
      EXPECT_EQ(ports->item(i)->checkState(), Qt::Checked) << i;
    Find<QCheckBox>("chkSound")->setChecked(false);
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::AltModifier); // clicks a moment later
    EXPECT_TRUE(QTest::qWaitFor([&] { return Find<QCheckBox>("chkQuick")->isChecked(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Find<QPushButton>("cmdStart")->isEnabled(); }));
  }
  // Answers every dialog, even one that opens while another is answered.
  void WatchForDialogs() {
    QTimer::singleShot(5, &user, [this] {
      WatchForDialogs();
      AnswerDialog();
    });
  }
  void AnswerDialog() {
    QWidget* const dialog = QApplication::activeModalWidget();
    if (auto* const box = qobject_cast<QMessageBox*>(dialog)) {
      reported.append(box->text());
      QAbstractButton* const yes = box->button(QMessageBox::Yes);
      QAbstractButton* const other = box->defaultButton() != nullptr ? box->defaultButton() : box->buttons().front();
      (yes != nullptr ? yes : other)->click();
    } else if (auto* const input = qobject_cast<QInputDialog*>(dialog)) {
      asked.append(input->labelText());
      input->setTextValue(answers.isEmpty() ? "=Ann" : answers.takeFirst()); // a spreadsheet would run "=Ann"
      input->accept();
    } else if (auto* const chosen = qobject_cast<QFileDialog*>(dialog)) {
      chosen->findChild<QLineEdit*>("fileNameEdit")->setText(file);
      QTest::keyClick(chosen->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
    }
  }
  template<class Control>
  Control* Find(const char* name) {
    return window->findChild<Control*>(name);
  }
  QString Label(const char* name) { return Find<QLabel>(name)->text().remove(QChar(0x200B)); }
  bool Await(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 60'000); }
  // The menu opens where an entry is, and with the key below the current one.
  static void ExpectMenu(QAbstractItemView* list, const QModelIndex& entry) {
    const QPoint places[] = {list->visualRect(entry).center(), QPoint(9, list->viewport()->height() - 3)};
    const std::tuple<QContextMenuEvent::Reason, QPoint, bool> requests[] = {
        {QContextMenuEvent::Mouse, places[0], true},
        {QContextMenuEvent::Mouse, places[1], false},
        {QContextMenuEvent::Keyboard, places[1], true}};
    for (const auto& [reason, place, isShown] : requests) {
      QContextMenuEvent request(reason, place, list->viewport()->mapToGlobal(place));
      QCoreApplication::sendEvent(reason == QContextMenuEvent::Mouse ? list->viewport() : list, &request);
      QWidget* const menu = QApplication::activePopupWidget();
      ASSERT_EQ(menu != nullptr, isShown) << reason << place.y();
      if (!isShown) continue;
      EXPECT_EQ(list->currentIndex(), entry);
      EXPECT_EQ(menu->actions(), list->actions());
      if (reason == QContextMenuEvent::Keyboard) {
        EXPECT_EQ(list->viewport()->mapFromGlobal(menu->pos()).y(), list->visualRect(entry).bottom());
      }
      menu->close();
    }
  }
  QStringList Cards() {
    QStringList names;
    for (const QFrame* const frame : window->findChildren<QFrame*>())
      if (const auto* const card = dynamic_cast<const PortCard*>(frame)) names.append(card->accessibleName());
    return names;
  }

  QObject user;
  QString file;
  QStringList reported, asked, answers;
};

TEST_F(FleetWindowTest, ProgramsTheRadiosOfAPlanAndPrintsTheJournal) {
  AddRadio({});
  AddRadio({});
  AddRadio({"--fault", "other-band"});
  ChoosePlanAndPorts();
  EXPECT_EQ(Label("lblCounts").toStdString(), "0 of 3 rows done, 0 taken, 3 free");
  answers = {" "}; // the question is repeated
  QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
  ASSERT_TRUE(Await([&] { return Label("lblCounts").startsWith("2 of 3 rows done, 0 taken, 1 free"); }));
  EXPECT_TRUE(Await([&] { return Cards().contains("COM3: SET ASIDE"); })) << Cards().join(' ').toStdString();
  EXPECT_TRUE(Await([&] { return Cards().filter("UNPLUG").size() == 2; })); // the journal may be faster
  EXPECT_TRUE(Label("lblCounts").contains("radios not verified: 1")) << Label("lblCounts").toStdString();

  auto* const failed = Find<QListWidget>("lstFailed");
  ASSERT_EQ(failed->count(), 1);
  ExpectMenu(failed, failed->model()->index(0, 0));
  failed->actions().at(1)->trigger();
  EXPECT_TRUE(Await([&] { return Label("lblMessage").endsWith("  =Ann: radio LR-3: note: =Ann"); }));
  window->activateWindow(); // after the questions
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(failed->item(0)->text().indexOf("  radio LR-3, at COM3: set aside: "), 5) << "after the time of day";
  QTest::keyClick(window.get(), Qt::Key_X, Qt::AltModifier);
  QTest::keyClick(failed, Qt::Key_Down);
  QTest::keyClick(failed, Qt::Key_Delete);
  EXPECT_TRUE(Await([&] { return !failed->isVisible(); }));
  EXPECT_FALSE(Label("lblCounts").contains("not verified")) << Label("lblCounts").toStdString();

  QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), "car 2");
  const QAbstractItemModel& rows = *Find<QTableView>("gridRows")->model();
  ASSERT_EQ(rows.rowCount(), 1);
  EXPECT_EQ(rows.index(0, 0).data(), "done");
  EXPECT_EQ(rows.index(0, 4).data(), "LR-2");
  auto* const table = Find<QTableView>("gridRows");
  table->setCurrentIndex(rows.index(0, 0));
  const QList<QAction*> actions = table->actions();
  actions.at(2)->trigger();
  EXPECT_TRUE(Await([&] { return Label("lblMessage").endsWith("  =Ann: row 2, Car 2, radio LR-2: note: =Ann"); }));
  EXPECT_EQ(window->focusWidget(), Find<QLineEdit>("txtNext")) << "for the next scan";
  const QString who = "Who is at the bench today? The journal keeps the name.";
  EXPECT_EQ(asked, (QStringList{who, who, "Note about radio LR-3:", "Note about Row 2, Car 2:"}));
  ExpectMenu(table, rows.index(0, 1));
  QTest::mouseClick(Find<QPushButton>("cmdStop"), Qt::LeftButton);
  ASSERT_TRUE(Await([&] { return Label("lblMessage") == "All ports are finished."; }));
  EXPECT_TRUE(Cards().contains("COM3: SET ASIDE")) << "what became of a radio is still to be seen";
  const bool hasPrinter = !QPrinterInfo::availablePrinterNames().isEmpty();
  const struct {
    const char *button, *name, *stored;
  } saves[] = {{"cmdSave", "journal", "journal.csv"},
               {"cmdSave", "saved.pdf", "saved.pdf"},
               {hasPrinter ? "cmdSave" : "cmdPrint", hasPrinter ? "journal.pdf" : "journal", "journal.pdf"}};
  for (const auto& [button, name, stored] : saves) {
    file = QString::fromStdString(Path(name));
    QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
    file = QString::fromStdString(Path(stored));
    EXPECT_TRUE(Await([&] { return Label("lblMessage") == "The journal is in " + file + '.'; })) << stored;
  }
  const QString stored = QString::fromStdString(Content("journal.csv"));
  EXPECT_TRUE(stored.count(",verified,") == 2 && stored.contains(",'=Ann")) << stored.toStdString();
  QProcess words;
  words.start("pdftotext", {file, "-"});
  ASSERT_TRUE(words.waitForFinished());
  const QString text = words.readAll();
  for (const char* const part :
       {"2 verified, 1 set aside", "Car 1", "Car 2", "LR-3", "Not done: Car 3 (row 3)", "page 1 of 1"})
    EXPECT_TRUE(text.contains(part)) << part << text.toStdString();

  const std::string rowsBefore = Content("rows.csv");
  file = QString::fromStdString(Path("rows.csv"));
  QTest::mouseClick(Find<QPushButton>("cmdSave"), Qt::LeftButton);
  EXPECT_TRUE(Await([&] { return Label("lblMessage").endsWith("/rows.csv can't be written."); }));
  EXPECT_EQ(Content("rows.csv"), rowsBefore);
  reported.clear(); // the dialog has asked about the file

  // What was chosen comes back. What is done is not written again. An entry that was late meets a row that is done.
  window->close();
  FleetChoice choice;
  choice.templateFile = Path("taxi.K4X");
  const std::string journal = JournalOf(choice);
  Attempt late = ReadJournal(journal, "").attempts.front();
  std::tie(late.key, late.idNumber, late.row, late.outcome) = std::tuple("late", "LR-9", 1U, AttemptOutcome::Verified);
  std::filesystem::create_directories(Path("state/MR4500X/fleet"));
  Put("state/MR4500X/fleet/" + Sha256Of(journal).substr(0, 16) + "-1.csv", AttemptsCsv({late}, CsvUse::ForParsing));
  Open();
  ASSERT_TRUE(Await([&] { return Label("lblCounts") == "2 of 3 rows done, 0 taken, 1 free"; }));
  QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE"); // of another bench that is starting
  other.setDatabaseName(QString::fromStdString(journal));
  EXPECT_TRUE(other.open() && other.exec("BEGIN IMMEDIATE").isActive());
  QTest::mouseClick(Find<QPushButton>("cmdStart"), Qt::LeftButton);
  EXPECT_TRUE(Await([&] { return Label("lblMessage").startsWith("Waiting for another bench "); }));
  other.close();
  EXPECT_TRUE(Await([&] { return Cards().filter("DONE BEFORE").size() == 2; }));
  EXPECT_TRUE(Await([&] { return !reported.isEmpty(); }));
  EXPECT_TRUE(reported.size() == 1 && reported[0].startsWith("Two radios have one row"))
      << reported.join(' ').toStdString();
  reported.clear();
  EXPECT_TRUE(Await([&] { return Find<QListWidget>("lstFailed")->count() == 2; })) << "COM3 may be the last";

  // Nor is it when the list gets another row, unless the user says so.
  EXPECT_TRUE(Await([&] { return Find<QListWidget>("lstFailed")->count() == 2; })) << "set aside, and the conflict";
  QTest::mouseClick(Find<QPushButton>("cmdStop"), Qt::LeftButton);
  ASSERT_TRUE(Await([&] { return Label("lblMessage") == "All ports are finished."; }));
  Put("rows.csv", "label,radio\nCar 0,LR-0\nCar 1,LR-1\nCar 2,LR-2\nCar 3,\n");
  QEvent activated(QEvent::WindowActivate);
  QCoreApplication::sendEvent(window.get(), &activated);
  const QString counts =
      "2 of 4 rows done, 0 taken, 2 free; the list has changed: 2 done carried over, 1 new, 0 changed, 1";
  ASSERT_TRUE(Await([&] { return Label("lblCounts").startsWith(counts); })) << Label("lblCounts").toStdString();
  EXPECT_EQ(Cards(), QStringList()) << "of the earlier list";
  QTest::mouseClick(Find<QPushButton>("cmdStart"), Qt::LeftButton);
  ASSERT_TRUE(Await([&] { return Cards().filter("WAITING").size() == 3; }));
  EXPECT_EQ(Find<QListWidget>("lstFailed")->count(), 2) << "the start forgets the radio set aside, or the conflict";
  EXPECT_TRUE(Await([&] { return Cards().filter("DONE BEFORE").size() == 2; }));
  EXPECT_TRUE(Await([&] { return Label("lblCounts").startsWith("2 of 4 rows done"); }))
      << Label("lblCounts").toStdString();
  EXPECT_EQ(asked.count(who), 2) << "the name is asked once a day";
  EXPECT_EQ(reported,
            QStringList("The list has changed: 2 done carried over, 1 new, 0 changed, 1 not done. Rows that are carried"
                        " over stay done."));

  // A row that is given out again is no longer done in the menu. The statistics and the list of radios that need
  // attention have those of the earlier list.
  auto* const grid = Find<QTableView>("gridRows");
  grid->setCurrentIndex(grid->model()->index(1, 0));
  EXPECT_TRUE(grid->actions().at(1)->isEnabled());
  grid->actions().at(1)->trigger();
  EXPECT_TRUE(Await([&] { return !grid->actions().at(1)->isEnabled(); }));
  QTest::mouseClick(Find<QPushButton>("cmdStatistics"), Qt::LeftButton);
  ASSERT_TRUE(Await([&] { return window->findChild<QPlainTextEdit*>() != nullptr; }));
  EXPECT_EQ(window->findChild<QPlainTextEdit*>()->toPlainText().count('\n'), 2) << "a line for each of two ports";
  window->CloseAfterTheseRadios();
  ASSERT_TRUE(Await([&] { return !window->isVisible(); }));
  Open();
  EXPECT_TRUE(Await([&] { return Find<QListWidget>("lstFailed")->count() == 2; }));
  // Another bench has dealt with one of them in the meantime.
  static_cast<void>(Decide(files, journal, {AttemptOutcome::Dismissed, "", 0, "", "", "LR-9"}));
  const auto reissued = Decide(files, journal, {AttemptOutcome::Reissued, late.plan, 2, "", "", "LR-1"});
  EXPECT_TRUE(std::holds_alternative<JournalFailure>(reissued)) << "LR-2 has the row";
  QCoreApplication::sendEvent(window.get(), &activated);
  EXPECT_TRUE(Await([&] { return Find<QListWidget>("lstFailed")->count() == 1; }));
  // The journal is gone, and Enter does not give all rows out again.
  ASSERT_TRUE(Await([&] { return Find<QPushButton>("cmdStart")->isEnabled(); }));
  std::filesystem::remove(journal);
  QTest::mouseClick(Find<QPushButton>("cmdStart"), Qt::LeftButton);
  EXPECT_TRUE(Await([&] { return reported.value(1).startsWith("A bench has used the journal "); }));
  EXPECT_TRUE(Await([&] { return Find<QPushButton>("cmdStart")->isEnabled(); }));
  EXPECT_FALSE(std::filesystem::exists(journal));
}

TEST_F(FleetWindowTest, TheJournalIsSummedUp) {
  qputenv("TZ", "Pacific/Kiritimati"); // 14 hours east of Greenwich
  tzset();
  const auto attempt = [](AttemptOutcome outcome, const char* start, const char* end, const char* sha256) {
    Attempt made;
    std::tie(made.outcome, made.idNumber, made.bench, made.port, made.start, made.end, made.sha256) =
        std::tuple(outcome, "LR-1", "shop-2-17-a1b2", "COM1", start, end, sha256);
    return made;
  };
  using enum AttemptOutcome;
  const std::vector<Attempt> attempts = {attempt(Failed, "2026-11-04 20:00:00Z", "2026-11-04 20:00:09Z", "a"),
                                         attempt(Verified, "2026-11-04 21:00:00Z", "2026-11-04 21:00:20Z", "b"),
                                         attempt(Verified, "2026-11-04 22:00:00Z", "2026-11-04 22:00:30Z", "c"),
                                         attempt(Failed, "2026-11-04 23:00:00Z", "2026-11-04 23:00:09Z", "d")};
  std::vector<Attempt> more = attempts;
  std::tie(more[0].port, more[1].port) = std::pair("COM10", "COM2");
  std::string lines;
  for (const std::vector<Attempt>& each : {attempts, more})
    for (const std::string& line : LinesForStatistics(StatisticsOf(each)))
      lines += QString::fromStdString(line).simplified().toStdString() + '\n';
  const std::string heading = "Day Computer Port Verified Failed Yield % Mean s\n", day = "2026-11-05 shop-2 COM";
  EXPECT_EQ(lines, heading + day + "1 2 2 50 25.0\n" + heading + day + "1 1 1 50 30.0\n" + day + "2 1 0 100 20.0\n" +
                       day + "10 0 1 0 0.0\n");
  const std::string partly = "May be only partly programmed: radio LR-1";
  EXPECT_EQ(LinesForRadio(attempts, "LR-1 ").back(), partly);
  more.push_back(attempt(Dismissed, "2026-11-05 00:00:00Z", "2026-11-05 00:00:00Z", ""));
  EXPECT_EQ(LinesForOpen(more), std::vector{partly}) << "a person has dismissed it, which does not complete it";
  QPrinter printer;
  printer.setOutputFileName(QString::fromStdString(Path("a.pdf")));
  // A row of an earlier list, which has changed since, and one that another list of the template has, too.
  const auto journal = OpenJournal(Path("j.journal"), JournalUse::Enter);
  const auto row = [](std::size_t number, const char* content, RowState state = RowState::Free) {
    return JournalRow{number, "Car", "", state, "", number == 1 ? "LR-1" : "LR-2", "", -1, content};
  };
  EXPECT_TRUE(journal->Begin({"p1", "", "t", "1"}, {row(1, "a"), row(2, "b")}));
  EXPECT_TRUE(journal->Begin({"p2", "", "t", "2"}, {row(1, "c"), row(2, "b", RowState::Done)}));
  Attempt verified = attempts[1];
  std::tie(verified.key, verified.plan, verified.row) = std::tuple("k", "p1", 1U);
  EXPECT_TRUE(journal->Enter(verified));
  JournalContent content = ReadJournal(Path("j.journal"), "p2");
  content.attempts.assign(60, attempts.back());
  std::tie(content.attempts.front().plan, content.attempts.front().row) = std::pair("p2", 7U);
  content.attempts.back().text = "the last one";
  EXPECT_TRUE(PrintJournal(printer, "taxi", content));
  QProcess words;
  words.start("pdftotext", {printer.outputFileName(), "-"});
  EXPECT_TRUE(words.waitForFinished());
  const QByteArray text = words.readAll();
  for (const char* const part : {"Not verified: radio LR-1, at COM1: failed", partly.c_str(), "of plan",
                                 "Holds a row of an earlier list: row 1, Car, radio LR-1"})
    EXPECT_TRUE(text.contains(part)) << part << text.toStdString();
  EXPECT_EQ(text.count("the last one"), 2) << "also as not verified";
  EXPECT_NE(Content("a.pdf").find("MediaBox [0 0 842"), std::string::npos) << "across the page";
  EXPECT_EQ(text.count("+14:00"), 60) << "once for each time: " << text.toStdString();
  qunsetenv("TZ");
}

TEST_F(FleetWindowTest, ClosesAfterTheRadiosAtHandAndBySignalsBeforeAWrite) {
  AddRadio({"--pace", "9600"});
  for (const bool bySignal : {true, false}) {
    reported.clear();
    bySignal ? ChoosePlanAndPorts() : Open();
    if (bySignal)
      Find<QLineEdit>("txtOnVerified")->setText(QString::fromStdString("sleep 1; touch " + Path("labelled")));
    EXPECT_FALSE(Find<QLineEdit>("txtNext")->isEnabled());
    ASSERT_TRUE(Await([&] { return Find<QPushButton>("cmdStart")->isEnabled(); }));
    QTest::mouseClick(Find<QPushButton>("cmdStart"), Qt::LeftButton);
    EXPECT_FALSE(Find<QLineEdit>("txtTemplate")->isEnabled());
    ASSERT_TRUE(Await([&] { return Cards() == QStringList{"COM1: BACKUP"}; })) << Cards().join(" ").toStdString();
    if (bySignal) std::filesystem::rename(Path("taxi.journal"), Path("moved"));
    EXPECT_FALSE(bySignal && window->MayLogOut());
    for (int i = 0; i < 2; ++i)
      bySignal ? window->CloseBySignal() : static_cast<void>(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(Await([&] { return !window->isVisible(); }));
    EXPECT_EQ(Cards(), QStringList{bySignal ? "COM1: FAILED" : "COM1: UNPLUG"});
    EXPECT_EQ(Label("lblMessage"),
              bySignal ? "1 entry is waiting for the journal; the next start will add it." : "All ports are finished.");
    if (bySignal) std::filesystem::rename(Path("moved"), Path("taxi.journal"));
    EXPECT_EQ(reported.size(), bySignal ? 0 : 1) << reported.join(' ').toStdString();
  }
  EXPECT_TRUE(window->MayLogOut());
  EXPECT_TRUE(std::filesystem::exists(Path("labelled"))) << "the window did not wait for the command, or forgot it";
  EXPECT_TRUE(reported.value(0).startsWith("Radios are being programmed."));
  EXPECT_TRUE(Await([&] { return Label("lblCounts").startsWith("1 of 3"); }));

  Open();
  ASSERT_TRUE(Await([&] { return Find<QPushButton>("cmdStart")->isEnabled(); }));
  QTest::mouseClick(Find<QPushButton>("cmdStart"), Qt::LeftButton);
  window->CloseBySignal(); // before any port has started
  EXPECT_TRUE(Await([&] { return Find<QLineEdit>("txtTemplate")->isEnabled(); }));
  EXPECT_EQ(Cards(), QStringList());
}

TEST_F(FleetWindowTest, APlanWithRefusalsIsListedAndCantBeStarted) {
  PutPortDevices("ports.ini", "COM1=" + Path("later") + '\n');
  ChoosePlanAndPorts();
  Put("rows.csv", "label,global.tx_tot\nCar 1,61s\nCar 1,60s\n");
  Find<QLineEdit>("txtRows")->clear();
  Type("txtRows", Path("rows.csv"));
  auto* const problems = Find<QListWidget>("lstProblems");
  ASSERT_TRUE(Await([&] { return problems->isVisible(); }));

  // A file that was corrected elsewhere is read again when the window is activated, and at the start.
  Put("rows.csv", "label\nCar 1\n");
  QEvent activated(QEvent::WindowActivate);
  QCoreApplication::sendEvent(window.get(), &activated);
  ASSERT_TRUE(Await([&] { return Find<QPushButton>("cmdStart")->isEnabled(); }));
  Put("rows.csv", "label\nCar 1\n" + std::string(300, 'W') + "\nCar 3\n");
  QTest::mouseClick(Find<QPushButton>("cmdStart"), Qt::LeftButton);
  EXPECT_TRUE(Await([&] { return Label("lblMessage").startsWith("The template or the rows have changed."); }));
  EXPECT_EQ(Label("lblCounts"), "0 of 3 rows done, 0 taken, 3 free");
  EXPECT_EQ(Cards().size(), 0);
  EXPECT_FALSE(std::filesystem::exists(Path("taxi.journal"))) << "before the start";
  QCoreApplication::processEvents();
  EXPECT_EQ(Find<QTableView>("gridRows")->horizontalScrollBar()->maximum(), 0)
      << "a long label hides the other columns";

  // The reply about a chosen row is gone when a radio has got it.
  ASSERT_TRUE(Await([&] { return Find<QPushButton>("cmdStart")->isEnabled(); }));
  QTest::mouseClick(Find<QPushButton>("cmdStart"), Qt::LeftButton);
  ASSERT_TRUE(Await([&] { return Cards() == QStringList{"COM1: NO PORT"}; }));
  Find<QTableView>("gridRows")->setFocus();
  QTest::keyClicks(window->focusWidget(), "c"); // a scan after a click in the table
  Type("txtNext", "ar 3\r");
  EXPECT_EQ(Label("lblMessage"), "row 3, Car 3: chosen for the next waiting port");
  AddRadio({"--link", QString::fromStdString(Path("later"))});
  EXPECT_TRUE(Await([&] { return Label("lblCounts").startsWith("1 of 3"); }));
  EXPECT_EQ(Find<QTableView>("gridRows")->model()->index(2, 4).data(), "LR-1");
  EXPECT_EQ(Label("lblMessage"), "");
  Type("txtNext", std::string(300, 'w') + '\r');
  EXPECT_LT(Find<QLabel>("lblMessage")->minimumSizeHint().width(), 500) << Label("lblMessage").toStdString();
  window->close();
  EXPECT_TRUE(Await([&] { return !window->isVisible(); }) && reported.isEmpty()) << "no radio is at work";
}

TEST_F(FleetWindowTest, EachOptionIsIndependent) {
  FleetSetup setup(
      files, Path("ports.ini"), [] {}, [] {}, [] {});
  for (QCheckBox* const set : setup.findChildren<QCheckBox*>()) {
    for (QCheckBox* const option : setup.findChildren<QCheckBox*>())
      option->setChecked(option == set);
    const FleetChoice choice = setup.Choice();
    const std::pair<const char*, bool> options[] = {{"&Quick", choice.isQuick},
                                                    {"Accept other &bands", choice.acceptsOtherBand},
                                                    {"Re&write changed radios", choice.rewritesDone},
                                                    {"So&und", setup.HasSound()}};
    for (const auto& [text, isChosen] : options)
      EXPECT_EQ(isChosen, set->text() == text) << text;
  }
}

// Standard input is a pipe that stays open: reading it would never end.
TEST_F(FleetWindowTest, ADashIsAFileLikeAnyOther) {
  int ends[2] = {};
  ASSERT_EQ(pipe(ends), 0);
  dup2(ends[0], STDIN_FILENO);
  Open();
  Type("txtTemplate", "-");
  auto* const problems = Find<QListWidget>("lstProblems");
  ASSERT_TRUE(Await([&] { return problems->count() == 1; }));
  EXPECT_TRUE(problems->item(0)->text().startsWith("-: File has been damaged! (No such file"))
      << problems->item(0)->text().toStdString();
  for (const int end : ends)
    close(end);
}

TEST_F(FleetWindowTest, KeepsNoPasswordAndItsSettingsForItsUserAlone) {
  Open();
  std::string places; // a line for what is side by side
  for (int below = 0;
       const char* const name :
       {"txtTemplate", "txtRows", "txtJournal", "chkQuick", "txtOperator", "chkSound", "lblCounts", "txtNext",
        "txtFilter", "gridRows", "lblMessage", "cmdStart", "cmdStop", "cmdStatistics", "cmdSave", "cmdPrint"}) {
    const QRect place(Find<QWidget>(name)->mapTo(window.get(), QPoint()), Find<QWidget>(name)->size());
    places += (place.top() > below ? '/' : ' ') + std::string(name);
    below = place.bottom();
  }
  EXPECT_EQ(places, "/txtTemplate/txtRows/txtJournal/chkQuick/txtOperator chkSound/lblCounts txtNext txtFilter/gridRows"
                    "/lblMessage cmdStart cmdStop cmdStatistics cmdSave cmdPrint");
  Type("txtJournal", "postgresql://ann:secret@host/fleet?password=secret&sslmode=require");
  // At once, because the program may be ended by force.
  EXPECT_TRUE(Await([&] { return std::filesystem::exists(Path("own.ini")) && !Content("own.ini").empty(); }));
  const std::string kept = Content("own.ini");
  EXPECT_NE(kept.find("ann@host/fleet?sslmode=require"), std::string::npos) << kept;
  EXPECT_EQ(kept.find("secret"), std::string::npos) << kept;
  EXPECT_EQ(QFile::permissions(QString::fromStdString(Path("own.ini"))) & (QFile::ReadGroup | QFile::ReadOther),
            QFile::Permissions());
}

// The rows' signs, and the others of the ports. fleet_states/cards.txt has the sign of each state, without its shape.
TEST(PortCardTest, DrawsEachSign) {
  std::string drawn;
  for (const StateStyle& style :
       {StyleOf(RowState::Free), StyleOf(RowState::Taken), StyleOf(RowState::Done), StyleOf(PortState::Failed),
        StyleOf(PortState::SetAside), StyleOf(PortState::NoPort)}) {
    QImage picture(12, 10, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    DrawSign(painter, QRectF(2, 1, 9, 9), style.sign, Qt::white);
    for (int i = 0; i < 120; ++i)
      drawn += std::string(i % 12 == 0 ? "\n" : "") + (qGray(picture.pixel(i % 12, i / 12)) > 127 ? '#' : '.');
    drawn += style.colour.name().toStdString();
  }
  std::ifstream file(CASES "signs.txt");
  EXPECT_EQ(drawn + '\n', std::string(std::istreambuf_iterator<char>(file), {}));
}

TEST(RowModelTest, FollowsTheRulesOfModels) {
  RowModel rows;
  const QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
  const JournalRow row{1, "Car 1", "LR-0", RowState::Done, "A", "LR-1", "", 65},
      taken{2, "", "", RowState::Taken, "B", ""};
  for (const std::vector<JournalRow>& content : {std::vector{row, row}, {row, JournalRow()}, {}, {row, taken, row}})
    rows.Show(content);
  QStringList cells;
  for (int column = 0; column < rows.columnCount(); ++column)
    cells.append(rows.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() + ' ' +
                 rows.index(0, column).data().toString());
  EXPECT_EQ(cells.join(" | "),
            "State done | Row 1 | Label Car 1 | Only for LR-0 | Radio LR-1 | Bench A | Last report 1:05 ago");
  EXPECT_EQ(std::pair(rows.Count(RowState::Done), rows.Count(RowState::Taken)), std::pair(2, 1));
  EXPECT_FALSE(rows.data({}, Qt::DisplayRole).isValid());
  for (const int section : {-1, rows.columnCount()})
    EXPECT_FALSE(rows.headerData(section, Qt::Horizontal, Qt::DisplayRole).isValid()) << section;
}

} // namespace
} // namespace mr4500x
