-- The analysis database (Data/Bv2.dat): the reference tables of the race patterns, which
-- the analyses only read. Field names are those the analyses read; SQLite compares them
-- without regard to case. Statements end with a semicolon at the end of a line; lines that
-- begin with "--" are comments.

-- Reference: pair statistics by race pattern. p-dbase holds per pattern one row for each
-- bracket-pair popularity 1 to 36 (wninki), b-dbase one row for each combination of the two
-- brackets' popularities "11" to "88" (wninki, smaller first). no is the appearance order
-- (1 to 36, most frequent first), mo the payback order, sritukei the appearance percentage
-- summed in no order. Standard odds are never 0: the divergences divide by them.
CREATE TABLE "p-dbase" (
  ptn      TEXT NOT NULL,     -- race pattern code, e.g. "08HiML"
  wninki   INTEGER NOT NULL,  -- bracket-pair popularity 1 to 36
  mo       INTEGER,           -- payback order 1 to 36
  no       INTEGER,           -- appearance order 1 to 36
  SRITU    REAL,              -- appearance percentage
  sritukei REAL,              -- cumulative appearance percentage in no order
  KODDS    REAL CHECK (KODDS IS NULL OR KODDS > 0),  -- standard odds (median winning odds)
  HSISU    REAL,              -- judgement index (100 = break-even)
  KRITU    REAL,              -- payback percentage
  PRIMARY KEY (ptn, wninki)
);

CREATE TABLE "b-dbase" (
  ptn      TEXT NOT NULL,
  wninki   TEXT NOT NULL,     -- the two brackets' popularities, smaller first: "13"
  mo       INTEGER,
  no       INTEGER,
  SRITU    REAL,
  sritukei REAL,
  KODDS    REAL CHECK (KODDS IS NULL OR KODDS > 0),
  HSISU    REAL,
  KRITU    REAL,
  PRIMARY KEY (ptn, wninki)
);

-- Reference: where the tables came from (source period, races per pattern).
CREATE TABLE meta (
  key   TEXT PRIMARY KEY,
  value TEXT
);

-- Reference: the hit rate per bracket popularity rank for a race pattern.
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

-- The work tables and stored queries are TEMP objects that every connection creates for
-- itself (work_schema.sql), so two processes never share work rows.
