// The rules of the journal, and benches that share one, on a file and on a server.
#include "sql_journal.h"

#include "attempt_records.h"
#include "journal_queries.h"
#include "machine_files.h"
#include "postgres_server.h"
#include "rows.h"
#include "sql_failure.h"
#include "sql_statements.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace mr4500x {
namespace {

using namespace std::literals;

JournalRow NewRow(std::size_t row, const std::string& label = "", const std::string& radio = "",
                  const std::string& content = "") {
  return {row, label, radio, RowState::Free, "", "", "", -1, content};
}

Attempt NewAttempt(const std::string& plan, const std::string& bench, const std::string& idNumber) {
  static std::atomic<int> number = 1000; // they are in the order of their start
  Attempt attempt;
  attempt.key = NewAttemptKey();
  attempt.plan = plan;
  attempt.bench = attempt.port = bench;
  attempt.idNumber = idNumber;
  attempt.start = std::to_string(number++);
  return attempt;
}

struct SqlJournals : testing::TestWithParam<const char*> {
  void SetUp() override {
    if (IsServer() && !PostgresServer::IsInstalled()) GTEST_SKIP() << "PostgreSQL is not installed";
    if (IsServer()) {
      m_server.emplace();
      ASSERT_TRUE(m_server->Start());
    }
    address = IsServer() ? m_server->Address() : "sqlite:" + m_folder.filePath("fleet.journal").toStdString();
  }
  void TearDown() override {
    if (m_server) AwaitAbandonedCalls();
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
  }
  [[nodiscard]] bool IsServer() const { return std::string(GetParam()) == "PostgreSQL"; }

  // For what no journal does.
  [[nodiscard]] QSqlDatabase Connect() const {
    if (QSqlDatabase::contains()) return QSqlDatabase::database();
    QSqlDatabase database = QSqlDatabase::addDatabase(IsServer() ? "QPSQL" : "QSQLITE");
    database.setDatabaseName(IsServer() ? "postgres" : m_folder.filePath("fleet.journal"));
    if (IsServer()) database.setHostName(m_server->Folder());
    if (IsServer()) database.setPort(5433); // not the default port
    database.setUserName("bench");
    EXPECT_TRUE(database.open());
    return database;
  }
  void Execute(const QString& statement) const {
    QSqlQuery query(Connect());
    EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
  }
  void Silence(const std::string& bench, int seconds) {
    Execute(QString("UPDATE fleet_bench SET heard = heard - %1 WHERE bench = '%2'").arg(seconds).arg(bench.c_str()));
  }

  // They must not outlive the server and the application.
  void AwaitAbandonedCalls() const {
    QSqlQuery sessions(Connect());
    QElapsedTimer time;
    time.start();
    do
      ASSERT_TRUE(sessions.exec("SELECT pid FROM pg_stat_activity WHERE backend_type = 'client backend'"
                                " AND pid <> pg_backend_pid()"));
    while (sessions.next() && time.elapsed() < 10'000);
    EXPECT_FALSE(sessions.isValid()) << "a session is left";
  }

  void MeetAnotherBench();
  void MoveTheFile(Journal& journal, const Attempt& attempt);

  int argumentCount = 0;
  std::optional<QCoreApplication> application{std::in_place, argumentCount, nullptr};
  std::string address;
  QTemporaryDir m_folder;
  std::optional<PostgresServer> m_server;
};

INSTANTIATE_TEST_SUITE_P(On, SqlJournals, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& test) { return std::string(test.param); });

std::string TextOfRow(const JournalRow& row) {
  const std::string number = std::to_string(row.row);
  if (row.state == RowState::Free) return number + " free" + row.bench + row.idNumber;
  const std::string silence = row.silentFor < 50 ? "" : " for " + std::to_string(row.silentFor / 50 * 50);
  const std::string state = row.state == RowState::Done ? " done " : row.stamp.empty() ? " taken " : " stamped ";
  return number + state + row.bench + ' ' + row.idNumber + silence;
}

// A statement sees the state from before it had to wait for another bench. What it then finds must still be true, and
// it waits only if it must.
void SqlJournals::MeetAnotherBench() {
  const std::string take = "UPDATE fleet_row SET state = 'taken', bench = 'Z', claim = 'z', id_number = ";
  const auto open = [this] { return OpenJournal(address, JournalUse::Enter); };
  const auto claimed = [](const Claim& claim) {
    const char* const kinds[] = {"row ", "done ", "none, ", "lost "};
    return kinds[static_cast<int>(claim.kind)] + std::to_string(claim.row.row) + claim.row.bench;
  };
  const struct {
    const char* plan;
    std::string other;                         // its statement, which is not yet committed
    std::function<std::string(Attempt&)> call; // of bench A, which has row 1 for radio X in the middle two
    bool takesFirst, waits;
    const char* result;
  } cases[] = {
      {"its number gets a row", take + "'X'", [&](Attempt& attempt) { return claimed(open()->ClaimRow(attempt, {})); },
       false, true, "none, 1Z"},
      {"its row is taken away before the write", take + "'Q'",
       [&](Attempt& attempt) { return std::to_string(static_cast<int>(open()->Renew(attempt.plan, 1, "A"))); }, true,
       true, "1"},
      {"its row is done by another radio",
       "UPDATE fleet_row SET state = 'done', bench = 'Z', claim = '', id_number = 'Q'",
       [&](Attempt& attempt) { return open()->Enter(attempt).value().text; }, true, true, "radio Q holds the row"},
      {"another row is free", take + "'Q'", [&](Attempt& attempt) { return claimed(open()->ClaimRow(attempt, {})); },
       false, false, "row 2A"},
  };
  for (const auto& [plan, statement, call, takesFirst, waits, result] : cases) {
    SCOPED_TRACE(plan);
    const auto journal = open();
    ASSERT_TRUE(journal->Begin({plan, ""}, {NewRow(1), NewRow(2)}) && journal->ReportAlive("Z"));
    Attempt attempt = NewAttempt(plan, "A", "X");
    std::tie(attempt.row, attempt.outcome) = std::tuple(1U, AttemptOutcome::Verified);
    ASSERT_TRUE(!takesFirst || journal->ClaimRow(attempt, {}).row.row == 1U);
    QSqlQuery other(Connect());
    ASSERT_TRUE(other.exec(IsServer() ? "BEGIN" : "BEGIN IMMEDIATE"));
    ASSERT_TRUE(other.exec(QString::fromStdString(statement + " WHERE number = 1 AND plan = '" + plan + '\'')));
    auto answer = std::async(std::launch::async, [&, &call = call] { return call(attempt); });
    const auto hasAnswer = [&] { return answer.wait_for(0s) == std::future_status::ready; };
    while (IsServer() && !hasAnswer() && !(other.exec("SELECT 1 FROM pg_locks WHERE NOT granted") && other.next())) {
    }
    EXPECT_TRUE(!IsServer() || hasAnswer() != waits);
    ASSERT_TRUE(other.exec("COMMIT"));
    EXPECT_EQ(answer.get(), result);
  }
  // Of a label that two lists have, each bench knows what the other has given out since it began.
  const std::vector<JournalRow> rows = {NewRow(1, "one", "", "c1"), NewRow(2, "two", "", "c2"),
                                        NewRow(3, "", "", "c1")};
  const auto journal = open();
  ASSERT_TRUE(journal->Begin({"old", "", "t"}, rows) && journal->Begin({"new", "", "t"}, rows));
  const std::int64_t begun = journal->ChangedRows("old", 0).value().time - 1;
  std::string given;
  for (const auto& [plan, since] :
       {std::pair("new", begun), {"old", begun}, {"new", begun}, {"old", begun}, {"new", 0}, {"new", begun}})
    given += claimed(open()->ClaimRow(NewAttempt(plan, plan, NewAttemptKey()), {.begun = since}));
  EXPECT_EQ(given, "row 1newrow 2oldrow 3newrow 3oldrow 2newnone, 0");
  // At its next start, a list takes over what the other one has done.
  std::vector<JournalRow> done = rows;
  for (JournalRow& row : done)
    std::tie(row.state, row.bench, row.idNumber) = std::tuple(RowState::Done, "Z", "R-" + row.label);
  ASSERT_TRUE(journal->Begin({"old", "", "t"}, done));
  const std::vector<JournalRow> after = journal->Rows("old").value();
  EXPECT_EQ(TextOfRow(after[0]) + ", " + std::to_string(static_cast<int>(after[1].state)), "1 done Z R-one, 1");
  EXPECT_FALSE(QSqlQuery(Connect()).exec("UPDATE fleet_row SET state = 'done', id_number = 'X' WHERE number = 2"))
      << "one number has two rows";
}

TEST_P(SqlJournals, FollowTheRules) {
  const char* const outcomes[] = {"verified", "failed", "aside", "conflict", "begun",    "aborted",
                                  "no row",   "done",   "note",  "freed",    "reissued", "dismissed"};
  for (const Row& rule : RowsOf(CASES "rules.txt", "([^:]*): (.*)")) {
    const std::string& plan = rule[1];
    SCOPED_TRACE(plan);
    std::map<std::string, std::unique_ptr<Journal>> ports;
    Attempt last;            // the last one that took a row
    std::int64_t listed = 0; // the time of the last list
    const auto at = [&](const std::string& port) -> Journal& {
      auto& journal = ports[port];
      if (!journal) journal = OpenJournal(address, JournalUse::Enter);
      return *journal;
    };
    ASSERT_TRUE(at("A").Begin({plan, "rules", "template of " + plan},
                              {NewRow(1, "one", "R1  ", "c1"), NewRow(2, "two", "", "c2"), NewRow(3, "", "", "c3")}))
        << at("A").Failure().error;
    const auto result = [&](const std::string& step) -> std::string {
      std::istringstream words(step);
      std::string command, port, radio;
      words >> command;
      if (command == "take" || command == "endless" || command == "again" || command == "request" ||
          command == "choose") {
        std::size_t requested = 0;
        words >> port;
        if (command == "request" || command == "choose") words >> requested;
        std::getline(words.ignore(), radio);
        last = NewAttempt(plan, port.substr(0, 1), radio);
        last.port = port;
        const Claim claim = at(port).ClaimRow(last, {.isEndless = command == "endless",
                                                     .takesDone = command == "again",
                                                     .row = requested,
                                                     .isChosen = command == "choose"});
        const char* const kinds[] = {"row", "done", "none", "lost"};
        return kinds[static_cast<int>(claim.kind)] + (claim.row.row > 0 ? ' ' + std::to_string(claim.row.row) : "") +
               (claim.reissued > 0 ? " after " + std::to_string(claim.reissued) : "");
      }
      if (command == "renew") {
        std::size_t row = 0;
        words >> port >> row;
        const char* const renewals[] = {"kept", "away", "lost"};
        return renewals[static_cast<int>(at(port).Renew(plan, row, port))];
      }
      if (command == "enter") {
        Attempt attempt;
        std::string outcome;
        words >> attempt.key >> attempt.bench >> attempt.idNumber >> attempt.row >> outcome;
        attempt.plan = plan;
        if (outcome == "reissued") attempt.start = NewAttempt("", "", "").start;
        if (attempt.key == "last") attempt.key = last.key;
        attempt.outcome = static_cast<AttemptOutcome>(std::ranges::find(outcomes, outcome) - outcomes);
        attempt.stamp = attempt.sha256 = attempt.key;
        const auto entered = at(attempt.bench).Enter(attempt);
        if (!entered) return "lost: " + at(attempt.bench).Failure().error + at(attempt.bench).Failure().details;
        return outcomes[static_cast<int>(entered->outcome)] + (entered->text.empty() ? "" : ": " + entered->text);
      }
      if (command == "silence") {
        int seconds = 0;
        words >> port >> seconds;
        Silence(port, seconds);
        return "";
      }
      if (command == "age") Execute("UPDATE fleet_row SET changed = changed - 100 WHERE changed > 0");
      if (command == "age") return "";
      std::string text;
      if (command == "attempts") {
        const auto attempts = at("A").Attempts(plan).value();
        for (const Attempt& attempt : attempts)
          text += std::string(text.empty() ? "" : ", ") + outcomes[static_cast<int>(attempt.outcome)] + ' ' +
                  attempt.idNumber + ' ' + std::to_string(attempt.row);
        return text;
      }
      // Of the plan, or as a later list of the same template, or of another one, would find them.
      const std::string of = command == "later" ? "template of " + plan : "another";
      auto rows = at("A").Rows(plan).value();
      if (command == "later" || command == "other") rows = at("A").History({"", "", of}).value().rows;
      if (command == "changed" || command == "ahead") {
        const RowList list = at("A").ChangedRows(plan, listed + (command == "ahead" ? 1000 : 0)).value();
        rows = list.rows;
        listed = list.time;
      }
      for (const JournalRow& row : rows)
        text += (text.empty() ? "" : ", ") + TextOfRow(row);
      return text;
    };
    const QStringList steps = QString::fromStdString(rule[2]).split("; ");
    for (const QString& step : steps)
      EXPECT_EQ(result(step.section(" = ", 0, 0).toStdString()), step.section(" = ", 1).toStdString())
          << step.toStdString();
  }
  MeetAnotherBench();
}

// Entries in a file that is not found again would be lost. `journal` has the file open.
void SqlJournals::MoveTheFile(Journal& journal, const Attempt& attempt) {
  const std::string path = address.substr(std::string("sqlite:").size()), moved = path + ".moved";
  std::filesystem::rename(path, moved);
  const auto refuses = [&](const std::string& why) {
    EXPECT_EQ(journal.Enter(attempt), std::nullopt) << why;
    EXPECT_EQ(journal.Failure().error, "The journal was moved, deleted or replaced.") << why;
  };
  refuses("moved");
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(OpenJournal(path, JournalUse::List)->Attempts(""), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(path)) << "made by a list";
  ASSERT_TRUE(OpenJournal(path, JournalUse::Enter)->Begin({"p1", "name"}, {}));
  refuses("another one in its place");
  std::filesystem::rename(moved, path);
  EXPECT_EQ(journal.Enter(attempt), attempt);

  const std::string other = path + ".other";
  std::ofstream(other) << 'x';
  const auto bad = OpenJournal(other, JournalUse::Enter);
  EXPECT_FALSE(bad->Begin({"p1", "name"}, {}));
  EXPECT_EQ(bad->Failure().error, "The file is not a journal.");
  EXPECT_EQ(std::filesystem::file_size(other), 1U);
}

TEST_P(SqlJournals, KeepEveryDetailAndRefuseUnknownContents) {
  const auto journal = OpenJournal(address, JournalUse::Enter);
  const std::vector<JournalRow> rows = {NewRow(7, "Wörk'shop \"7\" :plan ? {now}", "R7"), NewRow(9)};
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(journal->Begin({"p1", "name"}, rows)) << journal->Failure().error;
  EXPECT_EQ(journal->Rows("p1"), rows);
  EXPECT_EQ(journal->Rows("p2"), std::vector<JournalRow>());

  // clang-format off
  const Attempt second = {"a", "p1", 9, "la:bel", "id'", "1.7\\n", "3; 4", "COM3", "bench", "2026-11-25 13:45:08",
                          "2026-11-25 13:46:00", AttemptOutcome::SetAside, "two\nlines, ü :plan", "/b/1.K4X", "00ff",
                          "20261125134507", "Ann"};
  // clang-format on
  Attempt first = second;
  first.key = "b";
  first.plan = "p2";
  first.start = "2026-11-25 13:45:07";
  IsServer() ? static_cast<void>(journal->Enter(second)) : MoveTheFile(*journal, second);
  EXPECT_EQ(journal->Enter(first), first);
  EXPECT_EQ(journal->Attempts("p1"), std::vector<Attempt>({second}));
  EXPECT_EQ(journal->Attempts(""), std::vector<Attempt>({first, second}));
  const RowDecision note = {AttemptOutcome::Note, "p1", 7, "note", "Ann"};
  EXPECT_TRUE(!IsServer() || std::holds_alternative<Attempt>(Decide(MachineFiles(), address, note)));

  Execute("UPDATE fleet_schema SET version = version + 1");
  const auto later = OpenJournal(address, JournalUse::Enter);
  for (int i = 0; i < 2; ++i)
    EXPECT_FALSE(later->Begin({"p1", "name"}, rows));
  EXPECT_NE(later->Failure().error.find("later version"), std::string::npos) << later->Failure().error;

  for (const char* const bad :
       {"/no/such/folder/fleet.journal", "/dev/null", "postgresql://x@/y?host=/no/such/folder"}) {
    const auto away = OpenJournal(bad, JournalUse::Enter);
    EXPECT_EQ(away->ClaimRow(first, {}).kind, Claim::Kind::Lost) << bad;
    EXPECT_EQ(away->Renew("p1", 7, "A"), Renewal::Lost) << bad;
    EXPECT_EQ(away->Enter(first), std::nullopt) << bad;
    EXPECT_EQ(away->Rows("p1"), std::nullopt) << bad;
    EXPECT_EQ(away->Attempts(""), std::nullopt) << bad;
    EXPECT_NE(away->Failure().error, "") << bad;
  }
}

// The upgrade keeps everything in the first version's tables, including a radio with two rows.
TEST_P(SqlJournals, UpgradeTheFirstVersion) {
  for (const char* const statement : SchemaVersions.front())
    Execute(statement);
  Execute("CREATE TABLE fleet_schema (version BIGINT NOT NULL)");
  Execute("INSERT INTO fleet_schema VALUES (1)");
  Execute("INSERT INTO fleet_plan VALUES ('p', 'name'), ('o', 'name')");
  Execute("INSERT INTO fleet_row VALUES ('p', 1, 'a', '', 'taken', 'A', 'c1', 'X'), ('p', 2, 'b', '', 'done', 'A', '',"
          " 'X'), ('p', 3, '', '', 'done', 'A', '', 'X'), ('p', 4, '', '', 'taken', 'B', 'c2', 'Y'),"
          " ('o', 1, '', '', 'done', 'A', '', 'X')"); // another plan's
  Execute("INSERT INTO fleet_attempt VALUES ('k', 'p', 2, 'b', 'X', 'f', '', 'COM1', 'A', 's', 'e', 'verified', 't',"
          " 'b', '00')");
  const auto journal = OpenJournal(address, JournalUse::List);
  const auto attempts = journal->Attempts("p");
  ASSERT_TRUE(attempts) << journal->Failure().error << journal->Failure().details;
  EXPECT_EQ(
      AttemptsCsv(*attempts, CsvUse::ForPeople),
      "row,outcome,start,end,label,id_number,firmware,band,port,bench,text,backup,sha256,plan,key,stamp,operator\r\n"
      "2,verified,s,e,b,X,f,,COM1,A,t,b,00,p,k,,\r\n");
  std::string rows;
  const auto found = journal->Rows("p").value(), earlier = journal->History({"later", ""}).value().rows;
  for (const auto& each : {found, earlier})
    for (const JournalRow& row : each)
      rows += TextOfRow(row) + row.content + ", ";
  EXPECT_EQ(rows, "1 free, 2 done A X, 3 done A X (row 3), 4 free, 2 done A X00, ");
  EXPECT_TRUE(OpenJournal(address, JournalUse::List)->Rows("p")) << "the second time";
  for (const char* const view : {"attempts", "radios", "progress"})
    Execute(QString("SELECT * FROM ") + view);
}

// Nothing hangs while the server holds its connections without answering, and no abandoned call takes effect later.
TEST_P(SqlJournals, DoNotHangWithTheirServer) {
  if (!IsServer()) {
    const std::string path = address.substr(std::string("sqlite:").size());
    EXPECT_TRUE(OpenJournal(address, JournalUse::Enter)->Begin({"p", ""}, {NewRow(1)}));
    std::filesystem::permissions(m_folder.path().toStdString(), std::filesystem::perms::all);
    for (const uid_t reader : {getuid(), uid_t{65534}}) { // the second one may not write the file
      static_cast<void>(seteuid(reader));
      EXPECT_TRUE(OpenJournal(address, JournalUse::List)->Rows("p")) << reader;
      EXPECT_EQ(OpenJournal(address, JournalUse::Enter)->ReportAlive("A"), geteuid() == getuid()) << reader;
      static_cast<void>(seteuid(getuid()));
      EXPECT_FALSE(std::filesystem::exists(path + "-wal") || std::filesystem::exists(path + "-shm")) << reader;
    }
    return;
  }
  auto journal = OpenJournal(address, JournalUse::Enter);
  const auto other = OpenJournal(address, JournalUse::Enter);
  ASSERT_TRUE(journal->Begin({"p", ""}, {NewRow(1), NewRow(2)}) && other->ReportAlive("B"));
  QElapsedTimer time;
  time.start();
  m_server->Pause();
  auto longList = std::async(std::launch::async, [&] { // may take a second longer
    return other->Begin({"q", ""}, std::vector(2500, NewRow(1))) || time.elapsed() < 5000;
  });
  const Attempt attempt = NewAttempt("p", "A", "X");
  EXPECT_EQ(journal->ClaimRow(attempt, {}).kind, Claim::Kind::Lost);
  EXPECT_EQ(journal->Enter(attempt), std::nullopt);
  EXPECT_EQ(journal->Failure().error, "The database does not answer.");
  journal.reset();
  EXPECT_LT(time.elapsed(), 5000);
  EXPECT_FALSE(longList.get());
  application.reset(); // the abandoned calls outlive it
  application.emplace(argumentCount, nullptr);
  m_server->Resume();
  journal = OpenJournal(address, JournalUse::Enter);
  // The server keeps the row locked for the connection that was given up until it notices its end.
  std::size_t row = 0;
  for (time.restart(); row != 1 && time.elapsed() < 10'000;)
    row = journal->ClaimRow(NewAttempt("p", "B", "Y"), {}).row.row;
  EXPECT_EQ(row, 1U) << "what was given up has taken the row";
}

// A server may be far away. A file needs none.
TEST_P(SqlJournals, NeedFewRoundTrips) {
  const auto statements = [this] { return IsServer() ? m_server->Statements() : 0; };
  const auto journal = OpenJournal(address, JournalUse::Enter);
  std::vector<JournalRow> rows;
  for (std::size_t row = 1; row <= 5001; ++row) // more than one statement takes, and more than one round trip
    rows.push_back(NewRow(row, "it's row " + std::to_string(row)));
  const int empty = statements();
  ASSERT_TRUE(journal->ReportAlive("A"));
  const int made = statements();
  EXPECT_LE(made - empty, 14) << "to connect, and to make the tables";
  ASSERT_TRUE(journal->Begin({"p", ""}, rows));
  const int begun = statements();
  EXPECT_LE(begun - made, 5);
  EXPECT_EQ(journal->Rows("p"), rows);
  const int listed = statements();
  EXPECT_EQ(journal->ClaimRow(NewAttempt("p", "A", "X"), {}).row.row, 1U);
  EXPECT_LE(statements() - listed, 3);
}

TEST(SqlFailureWords, NameTheFailureOfAFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"5", "Another bench is using the journal."},    {"517", "Another bench is using the journal."},
      {"8", "The journal is write-protected."},        {"13", "The disk of the journal is full."},
      {"2067", "The journal already has this entry."}, {"26", "The file is not a journal."}};
  for (const auto& [code, words] : cases)
    EXPECT_STREQ(WordsFor(QSqlError("", "", QSqlError::StatementError, code), false).words, words) << code;
}

// The user's file of passwords, and list of services.
TEST_P(SqlJournals, TakePasswordsFromTheirFilesAndSayWhyAServerRefuses) {
  if (!IsServer()) return; // a file has none
  Execute("CREATE ROLE guarded LOGIN PASSWORD 'secret'");
  Execute("CREATE DATABASE fresh OWNER guarded");
  std::ofstream((m_server->Folder() + "/data/pg_hba.conf").toStdString())
      << "local all guarded scram-sha-256\nlocal all all trust\n";
  Execute("SELECT pg_reload_conf()");
  const std::string host = "?host=" + m_server->Folder().toStdString();
  const auto passwords = m_folder.filePath("pgpass"), services = m_folder.filePath("services");
  std::ofstream(passwords.toStdString()) << "*:*:fresh:guarded:secret\n";
  QFile::setPermissions(passwords, QFile::ReadOwner | QFile::WriteOwner);
  std::ofstream(services.toStdString()) << "[bench]\nhost=" << m_server->Folder().toStdString()
                                        << "\nport=5433\nuser=guarded\ndbname=fresh\npassfile="
                                        << passwords.toStdString() << '\n';
  qputenv("PGSERVICEFILE", services.toUtf8());
  const struct {
    std::string address;
    const char* error;
  } cases[] = {
      {"postgresql://guarded@localhost:5433/fresh" + host, "The server needs a password; see the manual on ~/.pgpass."},
      {"postgresql://guarded:wrong@localhost:5433/fresh" + host, "The server refuses the user or the password."},
      {"postgresql://nobody@localhost:5433/postgres" + host, "The server refuses the user or the password."},
      {"postgresql://bench@localhost:5433/none" + host, "The server has no database of this name."},
      {"postgresql://bench@none.invalid/a", "The name of the server is unknown."},
      {"postgresql:///?service=none", "The service is not in the user's list of services."},
      {"postgresql://bench@/a?host=/none", "The database does not answer."},
      {"postgresql://bench@/a?foo=bar", "The address has an unusable parameter."},
      {"postgresql://bench@/a?sslmode=nonsense", "The address has an unusable parameter."},
      {"postgresql://guarded@localhost:5433/fresh" + host + "&passfile=" + passwords.toStdString(), ""},
      {"postgresql:///?service=bench", ""},
  };
  for (const auto& [each, error] : cases) {
    const auto journal = OpenJournal(each, JournalUse::List);
    EXPECT_EQ(journal->Attempts("").has_value(), std::string(error).empty()) << each << journal->Failure().details;
    EXPECT_EQ(journal->Failure().error, error) << each << journal->Failure().details;
    EXPECT_EQ(journal->Failure().details.empty(), std::string(error).empty()) << each;
    EXPECT_EQ(journal->Failure().details.find("wrong"), std::string::npos);
    EXPECT_EQ(WhyServerNotEntered(each).error, error) << each;
  }
  Execute("CREATE ROLE reader LOGIN");
  Execute("REVOKE CREATE ON SCHEMA public FROM PUBLIC");
  EXPECT_EQ(WhyServerNotEntered("postgresql://reader@localhost:5433/postgres" + host).error,
            "The server does not give this user the rights.");
}

// Benches that make new rows at the same time wait for each other. None finds that its row exists.
TEST_P(SqlJournals, MakeRowsForSeveralBenchesAtOnce) {
  constexpr int Benches = 6, Rows = 6;
  ASSERT_TRUE(OpenJournal(address, JournalUse::Enter)->Begin({"plan", ""}, {}));
  std::vector<std::future<std::set<std::size_t>>> benches;
  benches.reserve(Benches);
  for (int bench = 0; bench < Benches; ++bench)
    benches.push_back(std::async(std::launch::async, [this, name = std::to_string(bench)] {
      std::vector<std::unique_ptr<Journal>> ports;
      std::set<std::size_t> rows;
      for (int port = 0; port < Rows; ++port) {
        const Attempt attempt =
            NewAttempt("plan", name + '-' + std::to_string(port), name + '-' + std::to_string(port));
        const Claim claim =
            ports.emplace_back(OpenJournal(address, JournalUse::Enter))->ClaimRow(attempt, {.isEndless = true});
        EXPECT_EQ(claim.kind, Claim::Kind::Taken) << ports.back()->Failure().details;
        rows.insert(claim.row.row);
      }
      return rows;
    }));
  std::set<std::size_t> all;
  for (auto& bench : benches)
    all.merge(bench.get());
  EXPECT_EQ(all.size(), static_cast<std::size_t>(Benches * Rows));
}

// Three benches at once, and a server that crashes during their work.
// Bench C has another list with the same rows.
TEST_P(SqlJournals, GiveNoRowOutTwice) {
  constexpr std::size_t count = 60;
  std::vector<JournalRow> all;
  for (std::size_t row = 1; row <= count; ++row)
    all.push_back(NewRow(row, std::to_string(row), "", "c"));
  const auto first = OpenJournal(address, JournalUse::Enter);
  ASSERT_TRUE(first->Begin({"plan", "", "t"}, all) && first->Begin({"other", "", "t"}, all));
  const ClaimRequest request = {.begun = first->ChangedRows("plan", 0).value().time - 1};
  std::atomic<int> done = 0, lost = 0;
  const auto program = [&](const std::string& bench) {
    const auto journal = OpenJournal(address, JournalUse::Enter);
    std::map<std::size_t, std::string> radios; // indexed by row
    for (int radio = 1;; ++radio) {
      Attempt attempt = NewAttempt(bench == "C" ? "other" : "plan", bench, bench + std::to_string(radio));
      attempt.outcome = AttemptOutcome::Verified;
      Claim claim = journal->ClaimRow(attempt, request);
      for (; claim.kind == Claim::Kind::Lost; ++lost)
        claim = journal->ClaimRow(attempt, request);
      if (claim.kind == Claim::Kind::NoRow) return radios;
      attempt.row = claim.row.row;
      std::optional<Attempt> entered = journal->Enter(attempt);
      for (; !entered; ++lost)
        entered = journal->Enter(attempt);
      EXPECT_EQ(entered->outcome, AttemptOutcome::Verified);
      radios[attempt.row] = attempt.idNumber;
      ++done;
    }
  };
  std::vector<std::future<std::map<std::size_t, std::string>>> benches;
  for (const char* const bench : {"A", "B", "C"})
    benches.push_back(std::async(std::launch::async, program, bench));
  while (m_server && done < 10)
    std::this_thread::yield();
  if (m_server) m_server->Crash();
  EXPECT_TRUE(!m_server || m_server->Start());
  std::map<std::size_t, std::string> radios, entered;
  for (auto& bench : benches)
    radios.merge(bench.get());
  EXPECT_EQ(done, static_cast<int>(count)) << "a row was done twice, or not at all";
  EXPECT_TRUE(m_server || lost == 0) << "benches wait for each other";
  const auto attempts = OpenJournal(address, JournalUse::List)->Attempts("").value();
  for (const Attempt& attempt : attempts)
    entered[attempt.row] += attempt.idNumber;
  EXPECT_EQ(radios.size(), count);
  EXPECT_EQ(entered, radios);
}

} // namespace
} // namespace mr4500x
