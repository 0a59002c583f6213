<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
  <context>
    <name>kelmo-help</name>
    <message>
      <source>report, solve, drive, teeth, stock, size, tensioner, pair, open, import: print JSON.</source>
      <translation>report、solve、drive、teeth、stock、size、tensioner、pair、open、import: JSON で出力する。</translation>
    </message>
    <message>
      <source>report, solve, drive, teeth, stock, size, tensioner, open, dxf, svg, sheet: refuse input that is not as it reads (exit 2).</source>
      <translation>report、solve、drive、teeth、stock、size、tensioner、open、dxf、svg、sheet: 読んだとおりでない入力を受け付けない（終了コード 2）。</translation>
    </message>
    <message>
      <source>report, solve, teeth, tensioner: the timing belt's pitch (overrides the file's belt type).</source>
      <translation>report、solve、teeth、tensioner: 歯付きベルトのピッチ（配置ファイルのベルトの種類より優先）。</translation>
    </message>
    <message>
      <source>solve, teeth, stock, tensioner: the pulley, from 1.</source>
      <translation>solve、teeth、stock、tensioner: プーリ（1 から）。</translation>
    </message>
    <message>
      <source>solve, stock: the direction to move the pulley, degrees from +X.</source>
      <translation>solve、stock: プーリを動かす方向（+X からの度）。</translation>
    </message>
    <message>
      <source>solve, stock: swing the pulley about this point instead (degrees, anticlockwise); tensioner: the arm's pivot.</source>
      <translation>solve、stock: 方向の代わりに、この点のまわりにプーリを振る（度、反時計回り）。tensioner: 腕の支点。</translation>
    </message>
    <message>
      <source>solve: two pulleys: move pulley 2 along the line of centres (pair: the old spelling of --distance).</source>
      <translation>solve: 2 個のプーリで、プーリ 2 を中心を結ぶ線に沿って動かす（軸間距離）。pair: --distance の古い書き方。</translation>
    </message>
    <message>
      <source>pair: the approximate centre distance in mm.</source>
      <translation>pair: おおよその軸間距離（mm）。</translation>
    </message>
    <message>
      <source>pair: the least room in mm between the pulleys' rims or flanges (default 0).</source>
      <translation>pair: プーリの縁・つばの間に空ける最小のすきま（mm、指定がなければ 0）。</translation>
    </message>
    <message>
      <source>pair: the speed ratio, driver rpm / driven rpm.</source>
      <translation>pair: 速度比（駆動側の回転数 ÷ 従動側の回転数）。</translation>
    </message>
    <message>
      <source>size, sheet, pair: the service factor (default from --duty and --hours).</source>
      <translation>size、sheet、pair: 使用係数（指定がなければ --duty と --hours から）。</translation>
    </message>
    <message>
      <source>size, sheet, pair: the driven machine's duty: light, medium, heavy or very-heavy, /high for a high-torque driver (default medium).</source>
      <translation>size、sheet、pair: 従動機の負荷: light、medium、heavy、very-heavy。高トルクの原動機は /high を付ける（指定がなければ medium）。</translation>
    </message>
    <message>
      <source>size, sheet, pair: hours run a day (default 8).</source>
      <translation>size、sheet、pair: 1 日の運転時間（指定がなければ 8）。</translation>
    </message>
    <message>
      <source>size, sheet: the timing or flat belt's width in mm instead of the least; open: the belt's width.</source>
      <translation>size、sheet: 足りる最小の代わりに、歯付きベルトか平ベルトの幅（mm）。open: ベルトの幅。</translation>
    </message>
    <message>
      <source>solve, tensioner: the target belt length.</source>
      <translation>solve、tensioner: 目標のベルトの長さ。</translation>
    </message>
    <message>
      <source>solve, tensioner: the target tooth count (needs a pitch); teeth: the pulley's tooth count.</source>
      <translation>solve、tensioner: 目標の歯数（ピッチが要る）。teeth: プーリの歯数。</translation>
    </message>
    <message>
      <source>solve, teeth: write the adjusted layout to OUT; pair: the best candidate's layout; import: the sketch's.</source>
      <translation>solve、teeth: 合わせた配置を OUT に書く。pair: いちばんよい組の配置を書く。import: 下図の配置を書く。</translation>
    </message>
    <message>
      <source>drive, size, sheet, tensioner, open: the driving pulley, from 1.</source>
      <translation>drive、size、sheet、tensioner、open: 駆動プーリ（1 から）。</translation>
    </message>
    <message>
      <source>drive, size, sheet, pair, tensioner: the driving pulley's speed in rpm.</source>
      <translation>drive、size、sheet、pair、tensioner: 駆動プーリの回転数（rpm）。</translation>
    </message>
    <message>
      <source>drive, size, sheet, pair, tensioner: the power transmitted, in kW.</source>
      <translation>drive、size、sheet、pair、tensioner: 伝える動力（kW）。</translation>
    </message>
    <message>
      <source>drive, sheet: the belt's installation (static) tension, in N; open: the belt's.</source>
      <translation>drive、sheet: ベルトの初張力（静止時、N）。open: ベルトの張力。</translation>
    </message>
    <message>
      <source>drive, size, sheet, tensioner: percent of the power taken off at pulley N (repeat; others are idlers).</source>
      <translation>drive、size、sheet、tensioner: プーリ N で取り出す動力の割合（%、繰り返せる。ほかはアイドラ）。</translation>
    </message>
    <message>
      <source>drive, size, sheet, tensioner: the driver turns clockwise (default counter-clockwise).</source>
      <translation>drive、size、sheet、tensioner: 駆動プーリは時計回り（指定がなければ反時計回り）。</translation>
    </message>
    <message>
      <source>drive, size, sheet, tensioner: the driver turns counter-clockwise.</source>
      <translation>drive、size、sheet、tensioner: 駆動プーリは反時計回り。</translation>
    </message>
    <message>
      <source>drive, sheet, tensioner: the belt: flat, v or timing (default timing with a pitch, else flat).</source>
      <translation>drive、sheet、tensioner: ベルトの形: flat（平）、v（V）、timing（歯付き）。指定がなければピッチがあれば timing、なければ flat。</translation>
    </message>
    <message>
      <source>drive, sheet, tensioner: the friction coefficient of a flat or V belt (default 0.3).</source>
      <translation>drive、sheet、tensioner: 平ベルトと V ベルトの摩擦係数（指定がなければ 0.3）。</translation>
    </message>
    <message>
      <source>drive, sheet, tensioner: a V belt's groove angle in degrees (default 40).</source>
      <translation>drive、sheet、tensioner: V ベルトの溝の角度（度、指定がなければ 40）。</translation>
    </message>
    <message>
      <source>drive, sheet, tensioner: the belt's mass per metre in kg/m (for the centrifugal part and the span frequencies); open: the carriage's moving mass in kg.</source>
      <translation>drive、sheet、tensioner: ベルトの 1 m あたりの質量（kg/m、遠心力の分と区間の振動数に使う）。open: キャリッジの動く質量（kg）。</translation>
    </message>
    <message>
      <source>drive, open: write the belt DXF (drive: with the shaft loads, layer LOADS) to OUT.</source>
      <translation>drive、open: ベルトの DXF を OUT に書く（drive は軸荷重をレイヤ LOADS に入れる）。</translation>
    </message>
    <message>
      <source>report, drive, size, sheet: warn of an idler wrapped less than this, in degrees (default 15).</source>
      <translation>report、drive、size、sheet: 巻き付け角がこれより小さいアイドラを注意する（度、指定がなければ 15）。</translation>
    </message>
    <message>
      <source>report, solve, drive, teeth: pulleys without teeth (smooth idlers), left out of tooth counts and tooth rules; written with --write.</source>
      <translation>report、solve、drive、teeth: 歯のないプーリ（平らなアイドラ）。歯数と歯の決まりから外す。--write で書き込む。</translation>
    </message>
    <message>
      <source>stock, size, pair, sheet, open: the belt profile, V-belt section or flat-belt material (GT2, HTD 5M, SPZ, polyamide...).</source>
      <translation>stock、size、pair、sheet、open: ベルトの歯形、V ベルトの断面か平ベルトの材質（GT2、HTD 5M、SPZ、polyamide など）。</translation>
    </message>
    <message>
      <source>stock: a file of stock belts to add (default belts.csv in the settings folder); size, sheet: the old spelling of --belt-count.</source>
      <translation>stock: 加える市販のベルトのファイル（指定がなければ設定フォルダの belts.csv）。size、sheet: --belt-count の古い書き方。</translation>
    </message>
    <message>
      <source>size, sheet: the number of V belts instead of the least.</source>
      <translation>size、sheet: V ベルトの本数（指定がなければ足りる最少の本数）。</translation>
    </message>
    <message>
      <source>dxf: write the belt path (layers PULLEYS and BELT).</source>
      <translation>dxf: ベルトの経路を書く（レイヤ PULLEYS と BELT）。</translation>
    </message>
    <message>
      <source>svg, open: a white background.</source>
      <translation>svg、open: 白い背景。</translation>
    </message>
    <message>
      <source>random: the generator's seed, for a repeatable layout.</source>
      <translation>random: 乱数の種（同じ配置を繰り返すため）。</translation>
    </message>
    <message>
      <source>import: the layer whose circles are the pulleys (default: every layer).</source>
      <translation>import: 円をプーリにするレイヤ（既定: すべてのレイヤ）。</translation>
    </message>
    <message>
      <source>import: the belt order: hull (around the circles, inner ones where they add the least; the default) or file (as drawn).</source>
      <translation>import: ベルトの順。hull（円の外周を回り、内側の円は長さがいちばん増えない所に入れる。既定）か file（描いた順）。</translation>
    </message>
    <message>
      <source>tensioner: the spring's torque at its free angle (preload), N·m.</source>
      <translation>tensioner: 自由角でのばねのトルク（予圧）、N·m。</translation>
    </message>
    <message>
      <source>tensioner: the arm's free angle, degrees as solve --pivot gives them.</source>
      <translation>tensioner: 腕の自由角、solve --pivot と同じ度。</translation>
    </message>
    <message>
      <source>tensioner: the spring's rate, N·m per degree wound.</source>
      <translation>tensioner: ばね定数、1 度巻くごとの N·m。</translation>
    </message>
    <message>
      <source>tensioner: the arm's stops, degrees.</source>
      <translation>tensioner: 腕のストッパ、度。</translation>
    </message>
    <message>
      <source>tensioner: the belt length's tolerance, percent either side.</source>
      <translation>tensioner: ベルトの長さの公差、両側に %。</translation>
    </message>
    <message>
      <source>tensioner: the run-in belt's stretch, percent.</source>
      <translation>tensioner: なじんだベルトの伸び、%。</translation>
    </message>
    <message>
      <source>tensioner: warn of a belt tension outside T1 to T2, N.</source>
      <translation>tensioner: ベルト張力が T1 から T2（N）を外れたら警告する。</translation>
    </message>
    <message>
      <source>open: the clamps A and B with the carriage at 0.</source>
      <translation>open: キャリッジが位置 0 のときのつかみ A と B。</translation>
    </message>
    <message>
      <source>open: belt bought beyond each clamp, in mm (default 0).</source>
      <translation>open: つかみ 1 か所ごとに余分に買うベルトの長さ（mm、既定は 0）。</translation>
    </message>
    <message>
      <source>open: the carriage's direction of travel.</source>
      <translation>open: キャリッジの移動の向き。</translation>
    </message>
    <message>
      <source>open: the travel's first position, in mm (default 0).</source>
      <translation>open: 移動の最初の位置（mm、既定は 0）。</translation>
    </message>
    <message>
      <source>open: the travel's last position, in mm.</source>
      <translation>open: 移動の最後の位置（mm）。</translation>
    </message>
    <message>
      <source>open: the travel's step, in mm.</source>
      <translation>open: 移動の刻み（mm）。</translation>
    </message>
    <message>
      <source>open: write a picture of the open belt to OUT.</source>
      <translation>open: 両端のあるベルトの図を OUT に書く。</translation>
    </message>
    <message>
      <source>Belt lengths, wrap angles, belt fitting and drawings for Kelmo layouts.</source>
      <translation>Kelmo の配置ファイルについて、ベルトの長さ、巻き付け角、ベルトの合わせ込みと図。</translation>
    </message>
    <message>
      <source>report, solve, drive, size, tensioner, pair, teeth, stock, open, dxf, svg, sheet, random, import or batch</source>
      <translation>report、solve、drive、size、tensioner、pair、teeth、stock、open、dxf、svg、sheet、random、import、batch のどれか</translation>
    </message>
    <message>
      <source>Commands:
  report FILE [--json] [--pitch P]
      total length, spans, wrap angles and arc lengths (and tooth counts with a pitch)
  solve FILE --pulley N --direction DEG (--length L | --teeth Z) [--pitch P] [--write OUT]
      move pulley N along DEG (degrees from +X) until the belt has length L or Z teeth;
      --pivot X,Y instead of --direction swings it about the pivot (a tensioner arm),
      --center instead of both sets the centre distance of a two-pulley drive
  drive FILE --driver N --rpm R --power KW --tension TS [--share N:PCT]... [--cw]
        [--kind flat|v|timing] [--mu MU] [--groove DEG] [--mass KG_PER_M] [--dxf OUT]
      pulley speeds and senses, span tensions, the least installation tension at which
      nothing slips, shaft loads and span frequencies (values not given come from the
      file's drive settings; power all on pulley 2, on 1 when 2 drives, unless --share)
  teeth FILE --pulley N --teeth Z [--pitch P] [--write OUT] [--json]
      give pulley N the pitch radius of Z teeth (Z p / 2 pi, in as many digits as it takes)
  stock FILE --profile NAME [--pulley N (--direction DEG | --pivot X,Y)] [--belts CSV]
      the stock belts nearest the belt, below and above (typical series: check the
      maker's catalogue), with the fit each needs; CSV adds NAME,SIZE[,PITCH] lines
  size FILE --driver N --rpm R --power KW --profile NAME [--service-factor KS |
        --duty CLASS --hours H] [--width MM | --belt-count N] [--json]
      the V belts or the width the design power needs, the pulleys' pitch and outside
      diameters, installation tensions, deflection force and span frequencies (typical
      values: the maker's ratings rule); CLASS light, medium, heavy or very-heavy
  tensioner FILE --pulley N --pivot X,Y --torque T0 --free A0 --rate K [--stops A1,A2]
        (--length L | --teeth Z) [--tolerance PCT] [--stretch PCT] [--band T1,T2] [--json]
      an automatic tensioner: the arm's angle where the belt has its length, the belt
      tension its spring sets (torque T0 N·m at angle A0, K N·m more per degree wound),
      the arm at the shortest and the longest belt; with the file's drive settings the
      drive's span tensions and shaft loads at that tension (a static model)
  pair --ratio R --distance C --profile NAME [--clearance MM] [--rpm R --power KW
        [--service-factor KS | --duty CLASS --hours H]] [--json] [--write OUT]
      two-pulley drives for a speed ratio: pulley pairs with the stock belt, centre
      distance and ratio error, best first; with --rpm and --power each sized, fewest
      belts or narrowest width first; --write: the best as a layout
  dxf FILE OUT.dxf [--belt]
      the pulleys as circles, byte for byte as Kelmo's DXF output; --belt: the belt path
  svg FILE OUT.svg [--white]
      a picture of pulleys and belt
  sheet FILE OUT.pdf|OUT.html [the drive and size options]
      the drive's datasheet, as the design window writes it: layout, picture, lengths and
      wraps, the fit asked for, speeds, tensions and shaft loads, and with a profile the
      sizing (typical values)
  open FILE --ends AX,AY,BX,BY [--driver N] [--allowance MM] [--travel DX,DY --from MM
        --to MM --step MM] [--profile NAME --width MM] [--mass KG] [--tension N] [--json]
      an open belt from clamp A round the pulleys to clamp B, as a linear axis has it:
      the length to buy, spans, wraps, travel per turn, and along the travel the stiffness
      at the carriage (motor pulley N held), its frequency with a moving mass of KG and
      the spans' frequencies at the tension N (typical belt stiffness); --dxf OUT and
      --svg OUT draw the belt at position 0
  random N [--seed S]
      a random clear layout of N pulleys (2 to 10), printed as a layout file
  import SKETCH.dxf [--layer NAME] [--order hull|file] [--write OUT] [--json]
      the circles of a CAD sketch (ASCII DXF) as pulley rows, in mm, printed as CSV;
      the belt runs around them (hull) or as drawn (file); --write: a layout file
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
      プーリ N を方向 DEG（+X から反時計回りの度）に、ベルトが長さ L か歯数 Z になるまで動かす。
      --direction の代わりに --pivot X,Y で支点のまわりに振る（テンショナのアーム）、
      --pulley と --direction の代わりに --center で 2 個のプーリの軸間距離を合わせる
  drive FILE --driver N --rpm R --power KW --tension TS [--share N:PCT]... [--cw]
        [--kind flat|v|timing] [--mu MU] [--groove DEG] [--mass KG_PER_M] [--dxf OUT]
      プーリの回転数と回転方向、区間の張力、滑らない最小の初張力、軸荷重、区間の固有振動数
      （指定のない値は配置ファイルの設定から。--share がなければ動力はすべてプーリ 2、プーリ 2 が駆動ならプーリ 1 で取り出す）
  teeth FILE --pulley N --teeth Z [--pitch P] [--write OUT] [--json]
      プーリ N を歯数 Z のピッチ円の半径（Z p / 2 π、読み戻して同じになる桁数）にする
  stock FILE --profile NAME [--pulley N (--direction DEG | --pivot X,Y)] [--belts CSV]
      今の長さに近い市販のベルト（短いものと長いもの。代表的な値なので、メーカーの
      カタログで確かめてください）と、それぞれに要る移動量。CSV は NAME,SIZE[,PITCH] の行を加える
  size FILE --driver N --rpm R --power KW --profile NAME [--service-factor KS |
        --duty CLASS --hours H] [--width MM | --belt-count N] [--json]
      設計動力に要る V ベルトの本数か幅、プーリのピッチ径と外径、取り付け時の初張力、
      たわみ荷重、区間の固有振動数（代表値なので、メーカーの定格が優先します）。
      CLASS は light、medium、heavy、very-heavy
  tensioner FILE --pulley N --pivot X,Y --torque T0 --free A0 --rate K [--stops A1,A2]
        (--length L | --teeth Z) [--tolerance PCT] [--stretch PCT] [--band T1,T2] [--json]
      オートテンショナ: ベルトがその長さになる腕の角度と、ばね（角度 A0 でトルク T0 N·m、
      1 度巻くごとに K N·m 増える）が与えるベルト張力、最も短いベルトと最も長いベルトでの
      腕。配置ファイルに駆動の設定があれば、その張力での区間の張力と軸荷重（静的なモデル）
  pair --ratio R --distance C --profile NAME [--clearance MM] [--rpm R --power KW
        [--service-factor KS | --duty CLASS --hours H]] [--json] [--write OUT]
      速度比に合う 2 個のプーリの組と、市販ベルト、軸間距離、比の誤差（よい順）。
      --rpm と --power があればそれぞれを選定し、本数の少ない順・幅の狭い順。
      --write: いちばんよい組を配置ファイルとして書く
  dxf FILE OUT.dxf [--belt]
      プーリを円として、Kelmo の DXF 出力とバイト単位で同じに書く。--belt: ベルトの経路
  svg FILE OUT.svg [--white]
      プーリとベルトの図
  sheet FILE OUT.pdf|OUT.html [drive と size のオプション]
      設計ウィンドウが書くものと同じ、駆動のデータシート: 配置、図、長さと巻き付け角、
      指定した位置合わせ、回転数・張力・軸荷重、断面・歯形を指定したときはベルトの選定
      （代表値）
  open FILE --ends AX,AY,BX,BY [--driver N] [--allowance MM] [--travel DX,DY --from MM
        --to MM --step MM] [--profile NAME --width MM] [--mass KG] [--tension N] [--json]
      直動軸のように、つかみ A からプーリを回ってつかみ B までの両端のあるベルト:
      買う長さ、区間、巻き付け角、1 回転あたりの移動量、移動に沿ってキャリッジでの剛性
      （モータのプーリ N を止めたとき）、移動質量 KG での固有振動数、張力 N での区間の
      振動数（ベルトの剛性は代表値）。--dxf OUT と --svg OUT は位置 0 のベルトを描く
  random N [--seed S]
      N 個のプーリの、接触のないランダムな配置（配置ファイルとして出力）
  import SKETCH.dxf [--layer NAME] [--order hull|file] [--write OUT] [--json]
      CAD の下図（テキスト形式の DXF）の円をプーリの行にする（mm、CSV で出力）。
      ベルトは円の外周を回る順（hull）か、描いた順（file）。--write: 配置ファイルに書く
  batch FILE
      JSON Lines、1 行に 1 件の要求（{"args": ["report", "-", "--json"],
      "layout": {...}} か {"args": ["report", "drive.kelmo"]}）。結果を 1 行に 1 件、
      要求の順に（{"status": N, "stdout": "...", "stderr": "..."}）、全コアで

FILE は Kelmo の配置ファイル（.kelmo）か、X, Y, R[, cross] の CSV 表。'-' は標準入力を
読み、OUT の '-' は標準出力に書く。終了状態: 0 完了、1 配置を受け付けない（接触する
プーリ、解がない）、2 使い方の誤り、読めない入力、書けない出力。</translation>
    </message>
    <message>
      <source>Units: coordinates, radii, lengths and pitches in mm, angles in degrees (anticlockwise from
+X); drive: speeds in rpm, power in kW, tension in N, mass in kg/m; results in m/s, N, N·m
and Hz. Every --json answer states them in its "units" object.</source>
      <translation>単位: 座標、半径、長さ、ピッチは mm、角度は度（+X から反時計回り）。drive: 回転数は
rpm、動力は kW、初張力は N、単位長さ質量は kg/m。結果は m/s、N、N·m、Hz。--json の答えには
どれも "units" にこれらの単位を書きます。</translation>
    </message>
  </context>
  <context>
    <name>QCommandLineParser</name>
    <message>
      <source>Displays help on commandline options.</source>
      <translation>コマンドラインのオプションの説明を表示する。</translation>
    </message>
    <message>
      <source>Displays help including Qt specific options.</source>
      <translation>Qt のオプションも含めて説明を表示する。</translation>
    </message>
  </context>
</TS>
