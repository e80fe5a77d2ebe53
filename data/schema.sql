-- The analysis database (Data/Bv2.dat): reference tables of the race patterns and the work
-- tables that the analyses empty and refill for the loaded race. Field names are those the
-- analyses read and write; SQLite compares them without regard to case. Statements end with
-- a semicolon at the end of a line; lines that begin with "--" are comments.

-- Reference: pair statistics by race pattern, one row per pattern and bracket pair
-- (table P: by popularity combination; table B: by brackets).
CREATE TABLE "p-dbase" (
  ptn      TEXT NOT NULL,     -- race pattern code, e.g. "08HiML"
  WakuRen  TEXT NOT NULL,     -- the bracket pair, two digits, smaller bracket first
  mo       INTEGER,           -- MO value of the pattern row
  no       INTEGER,           -- NO value of the pattern row
  wninki   TEXT,              -- popularity number (P) or popularity combination (B)
  SRITU    REAL,              -- appearance percentage
  sritukei REAL,              -- cumulative appearance percentage
  KODDS    REAL,              -- standard odds
  HSISU    REAL,              -- judgement index
  KRITU    REAL,              -- payback percentage
  PRIMARY KEY (ptn, WakuRen)
);

CREATE TABLE "b-dbase" (
  ptn      TEXT NOT NULL,
  WakuRen  TEXT NOT NULL,
  mo       INTEGER,
  no       INTEGER,
  wninki   TEXT,
  SRITU    REAL,
  sritukei REAL,
  KODDS    REAL,
  HSISU    REAL,
  KRITU    REAL,
  PRIMARY KEY (ptn, WakuRen)
);

-- Reference: a value per bracket popularity rank for a race pattern.
CREATE TABLE KV01 (
  PTN    TEXT PRIMARY KEY,
  Ninki1 REAL, Ninki2 REAL, Ninki3 REAL, Ninki4 REAL,
  Ninki5 REAL, Ninki6 REAL, Ninki7 REAL, Ninki8 REAL
);

-- Reference: vote-share standards by starter count and popularity.
CREATE TABLE NewData01 (
  Tousu   TEXT NOT NULL,      -- starter count, two digits
  Ninki   TEXT NOT NULL,      -- popularity, one digit
  TRituHi REAL,
  TRituMe REAL,
  TRituLo REAL,
  PRIMARY KEY (Tousu, Ninki)
);

-- Work: the bracket pairs of one odds snapshot (at most 36 rows).
CREATE TABLE WK_WakuBunseki1 (
  PTN             TEXT,
  Kaisu           INTEGER,
  WakuRen         TEXT,
  Wakuninki       INTEGER,
  WakuRenNinki    TEXT,
  WakuRenNinkiDSP TEXT,
  Odds            REAL,
  ThruOdds        REAL
);

-- Work: pattern values per pair and snapshot.
CREATE TABLE WK_KaimeBunseki1 (
  Kaisu           INTEGER,
  WakuRen         TEXT,
  Wakuninki       INTEGER,
  WakuRenNinkiDSP TEXT,
  Odds            REAL,
  KOdds           REAL,
  SRITU           REAL,
  pkairi          REAL,
  BKairi          REAL,
  THSISU2         REAL,
  THSISU          REAL,
  TKRITU          REAL
);

-- Work: emptied with WK_KaimeBunseki1 at the start of each five-snapshot pass.
CREATE TABLE WK_KaimeBunseki2 (
  Kaisu           INTEGER,
  WakuRen         TEXT,
  Wakuninki       INTEGER,
  WakuRenNinkiDSP TEXT,
  Odds            REAL,
  KOdds           REAL,
  SRITU           REAL,
  pkairi          REAL,
  BKairi          REAL,
  THSISU2         REAL,
  THSISU          REAL,
  TKRITU          REAL
);

-- Work: the judgement of each bracket in play; rows are inserted by position in this
-- column order.
CREATE TABLE WK_KaimeBunseki3 (
  Waku      TEXT,             -- bracket number "1" to "8"
  GuideRank INTEGER,          -- 1 to 9
  MarkCode  INTEGER,          -- 1 to 5
  Mark      TEXT,             -- "●", "○", "▲", "△" or empty
  Kesi      INTEGER           -- elimination count 0 to 2
);
