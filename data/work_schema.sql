-- The work tables and stored queries of the analysis database. Every connection creates
-- them for itself as TEMP objects when it opens the database, so the automatic run's child
-- and the program each fill their own work rows. The views join the work tables with the
-- reference tables of schema.sql. Statements end with a semicolon at the end of a line;
-- lines that begin with "--" are comments.

-- The bracket pairs of one odds snapshot (at most 36 rows).
CREATE TEMP TABLE WK_WakuBunseki1 (
  PTN             TEXT,
  Kaisu           INTEGER,
  WakuRen         TEXT,
  Wakuninki       INTEGER,
  WakuRenNinki    TEXT,
  WakuRenNinkiDSP TEXT,
  Odds            REAL,
  ThruOdds        REAL
);

-- Pattern values per pair and snapshot. Kind tells the bracket pass's rows ('B') from the
-- quinella rows ('Q'); PTN and WakuRenNinki are the pair's keys into the pattern tables.
-- WakuPair is the bracket pair of a quinella row, whose WakuRen is its horse pair ("110");
-- it is Null on the bracket rows, whose WakuRen is their bracket pair.
CREATE TEMP TABLE WK_KaimeBunseki1 (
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
  TKRITU          REAL,
  Kind            TEXT NOT NULL DEFAULT 'B',
  PTN             TEXT,
  WakuRenNinki    TEXT,
  WakuPair        TEXT
);

-- A pair's row of one snapshot by its kind: the quinella rows take over the values of their
-- bracket pair's row through it.
CREATE INDEX WK_KaimeBunseki1_Pair ON WK_KaimeBunseki1 (Kind, Kaisu, WakuRen);

-- Emptied with WK_KaimeBunseki1 at the start of each five-snapshot pass; its fields.
CREATE TEMP TABLE WK_KaimeBunseki2 AS
SELECT Kaisu, WakuRen, Wakuninki, WakuRenNinkiDSP, Odds, KOdds, SRITU, pkairi, BKairi,
  THSISU2, THSISU, TKRITU FROM WK_KaimeBunseki1 WHERE 0;

-- The judgement of each bracket in play; rows are inserted by position in this column
-- order.
CREATE TEMP TABLE WK_KaimeBunseki3 (
  Waku      TEXT,             -- bracket number "1" to "8"
  GuideRank INTEGER,          -- 1 to 9
  MarkCode  INTEGER,          -- 1 to 5
  Mark      TEXT,             -- "●", "○", "▲", "△" or empty
  Kesi      INTEGER           -- elimination count 0 to 2
);

-- The pairs of WK_WakuBunseki1 with their rows of both pattern tables (Null fields where a
-- table has no row for the pair), one row per work row in the order they were written.
-- SortP and SortB are the appearance order, 99 for a pair without a row.
CREATE TEMP VIEW WKQ_PtnBunseki1 AS
SELECT w.PTN AS PTN, w.Kaisu AS Kaisu, w.WakuRen AS WakuRen, w.Wakuninki AS Wakuninki,
  w.WakuRenNinki AS WakuRenNinki, w.WakuRenNinkiDSP AS WakuRenNinkiDSP, w.Odds AS Odds,
  w.ThruOdds AS ThruOdds,
  p.ptn AS "p-dbase.ptn", p.mo AS "p-dbase.mo", p.no AS "p-dbase.no",
  p.wninki AS "p-dbase.wninki", p.SRITU AS "p-dbase.SRITU",
  p.sritukei AS "p-dbase.sritukei", p.KODDS AS "p-dbase.KODDS",
  p.HSISU AS "p-dbase.HSISU", p.KRITU AS "p-dbase.KRITU",
  b.ptn AS "b-dbase.ptn", b.mo AS "b-dbase.mo", b.no AS "b-dbase.no",
  b.wninki AS "b-dbase.wninki", b.SRITU AS "b-dbase.SRITU",
  b.sritukei AS "b-dbase.sritukei", b.KODDS AS "b-dbase.KODDS",
  b.HSISU AS "b-dbase.HSISU", b.KRITU AS "b-dbase.KRITU",
  IFNULL(p.no, 99) AS SortP, IFNULL(b.no, 99) AS SortB
FROM WK_WakuBunseki1 w
LEFT JOIN "p-dbase" p ON p.ptn = w.PTN AND p.wninki = w.Wakuninki
LEFT JOIN "b-dbase" b ON b.ptn = w.PTN AND b.wninki = w.WakuRenNinki
ORDER BY w.rowid;

CREATE TEMP VIEW WKQ_PtnBunseki2 AS SELECT * FROM WKQ_PtnBunseki1;

-- One pattern table at a time, fields unqualified (ptn is the table's: Null without a row).
CREATE TEMP VIEW WKQ_PtnBunsekiP AS
SELECT w.Kaisu AS Kaisu, w.WakuRen AS WakuRen, w.Wakuninki AS Wakuninki,
  w.WakuRenNinki AS WakuRenNinki, w.WakuRenNinkiDSP AS WakuRenNinkiDSP, w.Odds AS Odds,
  w.ThruOdds AS ThruOdds, p.ptn AS ptn, p.mo AS mo, p.no AS no, p.wninki AS wninki,
  p.SRITU AS SRITU, p.sritukei AS sritukei, p.KODDS AS KODDS, p.HSISU AS HSISU,
  p.KRITU AS KRITU, IFNULL(p.no, 99) AS SortP
FROM WK_WakuBunseki1 w
LEFT JOIN "p-dbase" p ON p.ptn = w.PTN AND p.wninki = w.Wakuninki
ORDER BY w.rowid;

CREATE TEMP VIEW WKQ_PtnBunsekiB AS
SELECT w.Kaisu AS Kaisu, w.WakuRen AS WakuRen, w.Wakuninki AS Wakuninki,
  w.WakuRenNinki AS WakuRenNinki, w.WakuRenNinkiDSP AS WakuRenNinkiDSP, w.Odds AS Odds,
  w.ThruOdds AS ThruOdds, b.ptn AS ptn, b.mo AS mo, b.no AS no, b.wninki AS wninki,
  b.SRITU AS SRITU, b.sritukei AS sritukei, b.KODDS AS KODDS, b.HSISU AS HSISU,
  b.KRITU AS KRITU, IFNULL(b.no, 99) AS SortB
FROM WK_WakuBunseki1 w
LEFT JOIN "b-dbase" b ON b.ptn = w.PTN AND b.wninki = w.WakuRenNinki
ORDER BY w.rowid;

-- The Thru rows of WK_KaimeBunseki1 with the judgement of their two brackets and the
-- derived keys of the candidate lists: Kesi the sum of the brackets' elimination counts (9
-- for a bracket without a judgement row), NOH the smaller appearance order of the two
-- pattern tables (99 when neither has the pair), GRPH the zone of the smaller cumulative
-- percentage (up to 70, 80, 90, below 98, from 98: 1 to 5; 9 without a row), THSISU2KBN
-- 0 for a pair with a row and an index of 100 or more, else 1; a missing divergence reads
-- as 9999.
CREATE TEMP VIEW WKQ_KaimeBunsekiAll AS
SELECT r.*, CASE WHEN r.NOH <> 99 AND r.THSISU2 >= 100 THEN 0 ELSE 1 END AS THSISU2KBN
FROM (
  SELECT k.Kind AS Kind, k.Kaisu AS Kaisu, k.WakuRen AS WakuRen,
    IFNULL(k.WakuPair, k.WakuRen) AS WakuPair, k.Wakuninki AS Wakuninki,
    k.WakuRenNinkiDSP AS WakuRenNinkiDSP, k.Odds AS Odds, k.KOdds AS KOdds,
    k.SRITU AS SRITU, IFNULL(k.pkairi, 9999) AS pkairi, IFNULL(k.BKairi, 9999) AS BKairi,
    k.THSISU2 AS THSISU2, k.THSISU AS THSISU, k.TKRITU AS TKRITU,
    IFNULL(j1.Kesi, 9) + IFNULL(j2.Kesi, 9) AS Kesi,
    j1.GuideRank AS Jun1, j2.GuideRank AS Jun2,
    j1.MarkCode AS MarkJun1, j2.MarkCode AS MarkJun2, j1.Mark AS Mark1, j2.Mark AS Mark2,
    CASE
      WHEN p.sritukei IS NULL AND b.sritukei IS NULL THEN 9
      WHEN MIN(IFNULL(p.sritukei, 999), IFNULL(b.sritukei, 999)) <= 70 THEN 1
      WHEN MIN(IFNULL(p.sritukei, 999), IFNULL(b.sritukei, 999)) <= 80 THEN 2
      WHEN MIN(IFNULL(p.sritukei, 999), IFNULL(b.sritukei, 999)) <= 90 THEN 3
      WHEN MIN(IFNULL(p.sritukei, 999), IFNULL(b.sritukei, 999)) < 98 THEN 4
      ELSE 5 END AS GRPH,
    MIN(IFNULL(p.no, 99), IFNULL(b.no, 99)) AS NOH
  FROM WK_KaimeBunseki1 k
  LEFT JOIN WK_KaimeBunseki3 j1 ON j1.Waku = substr(IFNULL(k.WakuPair, k.WakuRen), 1, 1)
  LEFT JOIN WK_KaimeBunseki3 j2 ON j2.Waku = substr(IFNULL(k.WakuPair, k.WakuRen), 2, 1)
  LEFT JOIN "p-dbase" p ON p.ptn = k.PTN AND p.wninki = k.Wakuninki
  LEFT JOIN "b-dbase" b ON b.ptn = k.PTN AND b.wninki = k.WakuRenNinki
  WHERE k.Kaisu = 0
) r;

-- The bracket candidate lists read the bracket rows, the quinella lists the quinella rows:
-- one per priced horse pair, with its own odds and the judgement and pattern values of its
-- two brackets.
CREATE TEMP VIEW WKQ_KaimeBunseki3 AS SELECT * FROM WKQ_KaimeBunsekiAll WHERE Kind = 'B';

CREATE TEMP VIEW WKQ_KaimeBunseki3Q AS SELECT * FROM WKQ_KaimeBunsekiAll WHERE Kind = 'Q';
