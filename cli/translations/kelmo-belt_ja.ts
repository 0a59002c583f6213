<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
  <context>
    <name>kelmo-help</name>
    <message>
      <source>Belt lengths, wrap angles, belt fitting and drawings for Kelmo layouts.</source>
      <translation>Kelmo の配置ファイルについて、ベルトの長さ、巻き付け角、ベルトの合わせ込みと図。</translation>
    </message>
    <message>
      <source>Commands:
  report FILE [--json] [--pitch P]
      total length, spans, wrap angles and arc lengths (and tooth counts with a pitch)
  solve FILE --pulley N --direction DEG (--length L | --teeth Z) [--pitch P] [--write OUT]
      move pulley N along DEG (degrees from +X) until the belt has length L or Z teeth
  dxf FILE OUT.dxf [--belt]
      the pulleys as circles, byte for byte as Kelmo's DXF output; --belt: the belt path
  svg FILE OUT.svg [--white]
      a picture of pulleys and belt
  random N [--seed S]
      a random clear layout of N pulleys (2 to 10), printed as a layout file
  batch FILE
      JSON Lines, one request a line ({"args": ["report", "-", "--json"],
      "layout": {...}} or {"args": ["report", "drive.kelmo"]}): one JSON result a
      line, in order ({"status": N, "stdout": "...", "stderr": "..."}), on all cores

FILE is a Kelmo layout file (.kelmo) or a CSV table of X, Y, R[, cross]; '-' reads standard
input, OUT '-' writes standard output. Exit status: 0 done, 1 layout refused (pulleys that
touch, no solution), 2 bad usage, unreadable input or an output that could not be written.</source>
      <translation>コマンド:
  report FILE [--json] [--pitch P]
      ベルトの長さ、区間、巻き付け角と接触長さ（ピッチがあれば歯数も）
  solve FILE --pulley N --direction DEG (--length L | --teeth Z) [--pitch P] [--write OUT]
      プーリ N を方向 DEG（+X から反時計回りの度）に、ベルトが長さ L か歯数 Z になるまで動かす
  dxf FILE OUT.dxf [--belt]
      プーリを円として、Kelmo の DXF 出力とバイト単位で同じに書く。--belt: ベルトの経路
  svg FILE OUT.svg [--white]
      プーリとベルトの図
  random N [--seed S]
      N 個のプーリの、接触のないランダムな配置（配置ファイルとして出力）
  batch FILE
      JSON Lines、1 行に 1 件の要求（{"args": ["report", "-", "--json"],
      "layout": {...}} か {"args": ["report", "drive.kelmo"]}）。結果を 1 行に 1 件、
      要求の順に（{"status": N, "stdout": "...", "stderr": "..."}）、全コアで

FILE は Kelmo の配置ファイル（.kelmo）か、X, Y, R[, cross] の CSV 表。'-' は標準入力を
読み、OUT の '-' は標準出力に書く。終了状態: 0 完了、1 配置を受け付けない（接触する
プーリ、解がない）、2 使い方の誤り、読めない入力、書けない出力。</translation>
    </message>
    <message>
      <source>report, solve, dxf, svg, random or batch</source>
      <translation>report、solve、dxf、svg、random、batch のどれか</translation>
    </message>
    <message>
      <source>report, solve: print JSON.</source>
      <translation>report、solve: JSON で出力する。</translation>
    </message>
    <message>
      <source>report, solve, dxf, svg: refuse input that is not as it reads (exit 2).</source>
      <translation>report、solve、dxf、svg: 読んだ値と書かれた値が違う入力を受け付けない（終了状態 2）。</translation>
    </message>
    <message>
      <source>report, solve: the timing belt's pitch (overrides the file's belt type).</source>
      <translation>report、solve: 歯付きベルトのピッチ（配置ファイルのベルトの種類より優先）。</translation>
    </message>
    <message>
      <source>solve: the pulley to move, from 1.</source>
      <translation>solve: 動かすプーリ（1 から）。</translation>
    </message>
    <message>
      <source>solve: the direction to move it, degrees from +X.</source>
      <translation>solve: 動かす方向（+X からの度）。</translation>
    </message>
    <message>
      <source>solve: the target belt length.</source>
      <translation>solve: 目標のベルトの長さ。</translation>
    </message>
    <message>
      <source>solve: the target tooth count (needs a pitch).</source>
      <translation>solve: 目標の歯数（ピッチが要る）。</translation>
    </message>
    <message>
      <source>solve: write the adjusted layout to OUT.</source>
      <translation>solve: 合わせた配置を OUT に書く。</translation>
    </message>
    <message>
      <source>dxf: write the belt path (layers PULLEYS and BELT).</source>
      <translation>dxf: ベルトの経路を書く（レイヤ PULLEYS と BELT）。</translation>
    </message>
    <message>
      <source>svg: a white background.</source>
      <translation>svg: 白い背景。</translation>
    </message>
    <message>
      <source>random: the generator's seed, for a repeatable layout.</source>
      <translation>random: 乱数の種（同じ配置を繰り返すため）。</translation>
    </message>
  </context>
</TS>
