<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
  <context>
    <name>kelmo</name>
    <message>
      <source>プーリ%1</source>
      <translation>pulley %1</translation>
    </message>
    <message>
      <source>%1→%2</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>計算結果が数値の範囲を超えました。&#xd;
座標と半径の値を確かめてください。</source>
      <translation>The result is beyond the range of numbers.&#xd;
Check the coordinates and radii.</translation>
    </message>
    <message>
      <source>ベルト計算の条件に該当しません｡</source>
      <translation>A segment fits no case of the belt calculation (its cross flags).</translation>
    </message>
    <message>
      <source>ピッチには正の数を指定してください。</source>
      <translation>Give the pitch as a positive number.</translation>
    </message>
    <message>
      <source>ファイルを書き込めませんでした。&#xd;
%1&#xd;
フォルダがあるか、書き込みできるかを確認してください。</source>
      <translation>Could not write the file.&#xd;
%1&#xd;
Check that the folder exists and can be written.</translation>
    </message>
    <message>
      <source>%1&#xd;
は前回、書き込みの途中で止まりましたが、新しい内容は書き終えていました。</source>
      <translation>%1&#xd;
was being written when the last run stopped; its new content had been written whole.</translation>
    </message>
    <message>
      <source>%1&#xd;
は前回、書き込みの途中で止まったため、書き込む前の内容に戻しました。</source>
      <translation>%1&#xd;
was being written when the last run stopped; its content before that write has been put back.</translation>
    </message>
    <message>
      <source>%1&#xd;
は通常のファイルではありません（装置、パイプ、フォルダなど）。&#xd;
別の名前を指定してください。</source>
      <translation>%1&#xd;
is not an ordinary file (a device, a pipe, a folder…).&#xd;
Give another name.</translation>
    </message>
    <message>
      <source>プーリの数が座標入力の行の数を超えています（count %1、行 %2）。count を直してください。</source>
      <translation>The count of pulleys is more than the rows (count %1, rows %2). Correct the count.</translation>
    </message>
    <message>
      <source>プーリの数 %1 が正しくありません。count を 2 以上 10 以下にしてください。</source>
      <translation>The count of pulleys %1 is not right. Make the count 2 to 10.</translation>
    </message>
    <message>
      <source>プーリが1個ではベルトになりません。count を 2 以上にしてください。</source>
      <translation>One pulley makes no belt. Make the count 2 or more.</translation>
    </message>
    <message>
      <source>プーリが1個ではベルトになりません。&#xd;
座標入力でプーリの数を 2以上 にしてください。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>プーリ%1 の半径が負です。半径を 0 以上にしてください。</source>
      <translation>The radius of pulley %1 is negative. Make the radius 0 or more.</translation>
    </message>
    <message>
      <source>プーリ%1 の半径が負です。&#xd;
ベルト設計では半径を 0以上 にしてください。</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>円%1 と 円%2 は接触しています。</source>
      <translation>Pulleys %1 and %2 touch.</translation>
    </message>
    <message>
      <source>円%1 は 円%2 に含まれています。</source>
      <translation>Pulley %1 lies inside pulley %2.</translation>
    </message>
    <message>
      <source>かみ合い歯数が %1 未満です（%2: %3）。</source>
      <translation>Fewer than %1 teeth in mesh (%2: %3).</translation>
    </message>
    <message>
      <source>巻き付け角が %1° 未満です（%2: %3°）。</source>
      <translation>A wrap of less than %1° (%2: %3°).</translation>
    </message>
    <message>
      <source>クロスの指定が灰色の区間はベルトに含めません（区間 %1）。</source>
      <translation>Segments whose cross flag is 2 (grey) are not part of the belt (segments %1).</translation>
    </message>
    <message>
      <source>、</source>
      <translation>, </translation>
    </message>
    <message>
      <source>※ 歯数が整数でないプーリがあります。</source>
      <translation>Some pulleys have a tooth count that is not whole.</translation>
    </message>
    <message>
      <source>%1 は巻き付け角か摩擦係数が 0 のため、どの初張力でも滑ります。</source>
      <translation>%1 slips at any installation tension: its wrap or the friction coefficient is 0.</translation>
    </message>
    <message>
      <source>%1 が滑ります。初張力を %2 N 以上にしてください（いまは %3 N）。</source>
      <translation>%1 slips. Raise the installation tension to %2 N or more (now %3 N).</translation>
    </message>
    <message>
      <source>区間 %1 の直線が%2を通るか、触れています。</source>
      <translation>The straight span of segment %1 runs through or touches %2.</translation>
    </message>
    <message>
      <source>区間 %1 と区間 %2 の直線が交差しています（クロスの区間がオープンの区間を横切ります）。</source>
      <translation>The straight spans of segments %1 and %2 cross (a crossed span runs through an open one).</translation>
    </message>
    <message>
      <source>区間 %1 と区間 %2 の直線が交差しています（クロスの指定がありません）。</source>
      <translation>The straight spans of segments %1 and %2 cross each other (neither is marked crossed).</translation>
    </message>
    <message>
      <source>クロスの区間が %1 個（奇数）です。ベルトが一周でつながりません。</source>
      <translation>%1 segments are crossed (an odd number): the belt does not close on itself.</translation>
    </message>
    <message>
      <source>%1（アイドラ）の巻き付け角が %2° 未満です（%3°）。</source>
      <translation>The wrap of %1 (an idler) is below %2° (%3°).</translation>
    </message>
    <message>
      <source>%1 の歯数 %2 は、このベルトでふつう作られる最小の %3 歯より少なくなっています。</source>
      <translation>%1 has %2 teeth, fewer than the %3 of the smallest pulley usually made for this belt.</translation>
    </message>
    <message>
      <source>ベルト速度 %1 m/s は、どのベルトの速さの限度（およそ %2 m/s）も超えています。回転数か半径を見直してください。</source>
      <translation>A belt speed of %1 m/s is beyond what any belt stands (about %2 m/s). Check the speed or the radii.</translation>
    </message>
    <message>
      <source>区間 %1 の張力が負です（%2 N）。初張力を上げてください。</source>
      <translation>The tension of segment %1 is below zero (%2 N). Raise the installation tension.</translation>
    </message>
    <message>
      <source>クロスの指定が灰色の区間があるため、ベルトが一周しません。</source>
      <translation>A segment with a grey cross box is left out, so the belt does not go all the way round.</translation>
    </message>
    <message>
      <source>クロスの区間の数が奇数のため、ベルトの向きが一周でそろいません。クロスの指定を直してください。</source>
      <translation>An odd number of segments is crossed, so the belt does not close on itself. Correct the cross flags.</translation>
    </message>
    <message>
      <source>%1 の半径が 0 のため、回転数を求められません。</source>
      <translation>%1 has radius 0, so it has no speed.</translation>
    </message>
    <message>
      <source>駆動プーリを指定してください。</source>
      <translation>Name the driving pulley.</translation>
    </message>
    <message>
      <source>回転数には正の数を指定してください。</source>
      <translation>Give the speed as a positive number.</translation>
    </message>
    <message>
      <source>動力には 0 以上の数を指定してください。</source>
      <translation>Give the power as a number of 0 or more.</translation>
    </message>
    <message>
      <source>初張力には 0 以上の数を指定してください。</source>
      <translation>Give the installation tension as a number of 0 or more.</translation>
    </message>
    <message>
      <source>%1 の動力の割合には 0 以上の数を指定してください。</source>
      <translation>Give %1's share of the power as a number of 0 or more.</translation>
    </message>
    <message>
      <source>駆動プーリ（%1）からは動力を取り出せません。割合を 0 にしてください。</source>
      <translation>No power can be taken off at the driving pulley (%1). Make its share 0.</translation>
    </message>
    <message>
      <source>動力の割合の合計が %1 % です。合計を 100 % にしてください。</source>
      <translation>The shares of the power add up to %1 %. Make them add up to 100 %.</translation>
    </message>
    <message>
      <source>摩擦係数には正の数を指定してください。</source>
      <translation>Give the friction coefficient as a positive number.</translation>
    </message>
    <message>
      <source>溝の角度には 0 より大きく 180 より小さい数を指定してください。</source>
      <translation>Give the groove angle as a number above 0 and below 180.</translation>
    </message>
    <message>
      <source>単位長さ質量には正の数を指定してください。</source>
      <translation>Give the mass per metre as a positive number.</translation>
    </message>
    <message>
      <source>動力 %1 kW</source>
      <translation>a power of %1 kW</translation>
    </message>
    <message>
      <source>初張力 %1 N</source>
      <translation>an installation tension of %1 N</translation>
    </message>
    <message>
      <source>単位長さ質量 %1 kg/m</source>
      <translation>a mass of %1 kg/m</translation>
    </message>
    <message>
      <source>回転数 %1 rpm</source>
      <translation>a speed of %1 rpm</translation>
    </message>
    <message>
      <source>%1 では結果が数値の範囲を超えるため、求められません。この値を見直してください。</source>
      <translation>With %1 the results are beyond the numbers, so they cannot be given. Check that value.</translation>
    </message>
    <message>
      <source>市販のベルトの表は代表的な値です。メーカーのカタログで確かめてください。</source>
      <translation>The stock belts are typical values: check them against the maker's catalogue.</translation>
    </message>
    <message>
      <source>ベルトはすでに目標の長さです。プーリは動かしません。</source>
      <translation>The belt already has the target length. The pulley stays where it is.</translation>
    </message>
    <message>
      <source>注意: 座標の桁が足りないため、長さは目標と最後の桁で違います。</source>
      <translation>Note: the coordinates have too few digits; the length differs from the target in the last digit.</translation>
    </message>
    <message>
      <source>%1に触れる</source>
      <translation>touches %1</translation>
    </message>
    <message>
      <source>%1からベルトが離れる</source>
      <translation>the belt leaves %1</translation>
    </message>
    <message>
      <source>ベルトの区間が%1に触れる</source>
      <translation>a span of the belt meets %1</translation>
    </message>
    <message>
      <source>制限なし</source>
      <translation>no limit</translation>
    </message>
    <message>
      <source>届く長さは %1 以上です。</source>
      <translation>The lengths reached are %1 or more.</translation>
    </message>
    <message>
      <source>届く長さは %1 から %2 までです。</source>
      <translation>The lengths reached are %1 to %2.</translation>
    </message>
    <message>
      <source>目標の長さ %1 はこの方向では届きません。%2</source>
      <translation>The target length %1 cannot be reached in this direction. %2</translation>
    </message>
    <message>
      <source>目標の長さ %1 は調整範囲の端（%2）より先でしか届かないため、合わせられません。%3</source>
      <translation>The target length %1 is reached only beyond the end of the adjustment range (%2), so it cannot be fitted. %3</translation>
    </message>
    <message>
      <source>調整範囲の中に目標の長さ %1 とちょうど合う位置がありません。方向を変えてください。%2</source>
      <translation>No position within the adjustment range gives exactly the target length %1. Choose another direction. %2</translation>
    </message>
    <message>
      <source>座標の値が大きすぎて、目標の長さになる座標を数値の桁で表せません。配置全体を原点の近くに移してください。</source>
      <translation>The coordinates are so large that no coordinate a number can hold gives the target length. Move the whole layout nearer the origin.</translation>
    </message>
    <message>
      <source>プーリが接触しているか、含まれています。配置を直してから求めてください。</source>
      <translation>Pulleys touch or lie inside one another. Correct the layout first.</translation>
    </message>
    <message>
      <source>クロスの指定が灰色の区間があるため、長さを合わせられません。</source>
      <translation>A segment has the cross flag 2 (grey): the length cannot be fitted.</translation>
    </message>
    <message>
      <source>方向と目標には有限の数を指定してください。</source>
      <translation>Give the direction and the target as finite numbers.</translation>
    </message>
    <message>
      <source>注意: </source>
      <translation>warning: </translation>
    </message>
    <message>
      <source>%1「%2」は数値ではありません（計算では %3 と読みます）。</source>
      <translation>%1 "%2" is not a number (the calculation reads %3).</translation>
    </message>
    <message>
      <source>プーリ%1 の cross が %2 です。0（オープン）か 1（クロス）にしてください。</source>
      <translation>Pulley %1 has cross %2. Make it 0 (open) or 1 (crossed).</translation>
    </message>
    <message>
      <source>注意: --groove は V ベルトにだけ使います。この指定は使いません。</source>
      <translation>Note: --groove applies to V belts only; it is ignored.</translation>
    </message>
    <message>
      <source>注意: --mu は歯付きベルトには使いません。この指定は使いません。</source>
      <translation>Note: --mu does not apply to a timing belt; it is ignored.</translation>
    </message>
    <message>
      <source>知らないベルトの種類です: %1（%2）</source>
      <translation>Unknown belt profile: %1 (%2)</translation>
    </message>
    <message>
      <source>--pulley は 1 から %1 までにしてください。</source>
      <translation>--pulley must be 1 to %1.</translation>
    </message>
    <message>
      <source>--profile NAME でベルトの種類を指定してください。</source>
      <translation>Name the belt profile with --profile NAME.</translation>
    </message>
    <message>
      <source>--pulley N で動かすプーリを指定してください。</source>
      <translation>Name the pulley to move with --pulley N.</translation>
    </message>
    <message>
      <source>--direction には数を指定してください。</source>
      <translation>--direction takes a number.</translation>
    </message>
    <message>
      <source>--pulley には --direction か --pivot のどちらか一つを添えてください。</source>
      <translation>--pulley needs one of --direction and --pivot with it.</translation>
    </message>
    <message>
      <source>--direction と --pivot には --pulley N が要ります。</source>
      <translation>--direction and --pivot need --pulley N.</translation>
    </message>
    <message>
      <source>図を描く部品 %1 が見つからないか、図を描けませんでした。</source>
      <translation>The picture module %1 is missing, or the picture could not be drawn.</translation>
    </message>
    <message>
      <source>名前,大きさ[,ピッチ] にしてください。大きさは歯付きベルトでは歯数（整数）、V ベルトでは有効周長 mm。引用符は使えません</source>
      <translation>write NAME,SIZE[,PITCH]; the size is a whole tooth count for a timing belt, the datum length in mm for a V belt; no quotes</translation>
    </message>
    <message>
      <source>書き込みの途中で止まったファイルを元に戻せません</source>
      <translation>a write to it was cut short and its content cannot be put back</translation>
    </message>
    <message>
      <source>通常のファイルではありません。装置、パイプ、フォルダなどは読みません</source>
      <translation>not an ordinary file; devices, pipes and folders are not read</translation>
    </message>
    <message>
      <source>--min-idler-wrap には 0 から 360 までの数を指定してください。</source>
      <translation>--min-idler-wrap takes a number from 0 to 360.</translation>
    </message>
    <message>
      <source>--smooth にはプーリの番号（1 から %1 まで）を , で区切って指定してください。</source>
      <translation>Give --smooth pulley numbers (1 to %1) separated by commas.</translation>
    </message>
    <message>
      <source>標準入力</source>
      <translation>standard input</translation>
    </message>
    <message>
      <source>%1 を読めません。（%2）</source>
      <translation>Cannot read %1 (%2).</translation>
    </message>
    <message>
      <source>配置ファイル（.kelmo）ですが、JSON ではありません。</source>
      <translation>It is named as a layout file (.kelmo) but is not JSON.</translation>
    </message>
    <message>
      <source>（--help で使い方を表示します）</source>
      <translation> (--help shows the usage)</translation>
    </message>
    <message>
      <source>--help と --version は一括処理では使えません。</source>
      <translation>--help and --version are not for a batch.</translation>
    </message>
    <message>
      <source>コマンドを指定してください（--help で使い方を表示します）。</source>
      <translation>Give a command (--help shows the usage).</translation>
    </message>
    <message>
      <source>知らないコマンドです: %1（--help で使い方を表示します）。</source>
      <translation>Unknown command: %1 (--help shows the usage).</translation>
    </message>
    <message>
      <source>%1 に渡すものの数が違います（--help で使い方を表示します）。</source>
      <translation>%1 takes another number of arguments (--help shows the usage).</translation>
    </message>
    <message>
      <source>--%1 は %2 では使えません。</source>
      <translation>--%1 is not an option of %2.</translation>
    </message>
    <message>
      <source>標準出力に書き込めませんでした（%1）。</source>
      <translation>Could not write to standard output (%1).</translation>
    </message>
    <message>
      <source>%1 行目は {"args": [...]} の JSON ではありません。</source>
      <translation>Line %1 is no JSON {"args": [...]}.</translation>
    </message>
    <message>
      <source>%1 行目の「args」には文字列だけを並べてください。</source>
      <translation>The "args" of line %1 must hold strings only.</translation>
    </message>
    <message>
      <source>%1 行目には「layout」か「csv」のどちらか一つだけを書いてください。</source>
      <translation>Line %1 gives both "layout" and "csv": give only one of them.</translation>
    </message>
    <message>
      <source>%1 行目の「layout」はレイアウトの JSON オブジェクトにしてください。</source>
      <translation>The "layout" of line %1 must be a layout as a JSON object.</translation>
    </message>
    <message>
      <source>%1 行目の「csv」は表の文字列にしてください。</source>
      <translation>The "csv" of line %1 must be the table as a string.</translation>
    </message>
    <message>
      <source>%1 行目が長すぎます（%2 バイトまで）。</source>
      <translation>Line %1 is too long (at most %2 bytes).</translation>
    </message>
    <message>
      <source>一括処理のスレッドを始められませんでした（%1）。</source>
      <translation>The batch could not start its threads (%1).</translation>
    </message>
    <message>
      <source>一括処理の入力を読めなくなりました。（%1）</source>
      <translation>The batch's input could no longer be read (%1).</translation>
    </message>
    <message>
      <source>がないか、文字列（"…"）ではありません</source>
      <translation>is missing or not a string ("…")</translation>
    </message>
    <message>
      <source>が長すぎます（%1 文字まで）</source>
      <translation>is too long (%1 characters at most)</translation>
    </message>
    <message>
      <source>に改行などの制御文字があります</source>
      <translation>holds a line break or another control character</translation>
    </message>
    <message>
      <source>が true か false ではありません</source>
      <translation>is not true or false</translation>
    </message>
    <message>
      <source>が %1 個までの文字列の並び（[…]）ではありません</source>
      <translation>is not a list ([…]) of at most %1 texts</translation>
    </message>
    <message>
      <source>がないか、%1 から %2 までの整数ではありません</source>
      <translation>is missing or not a whole number from %1 to %2</translation>
    </message>
    <message>
      <source>%1「%2」%3。</source>
      <translation>%1"%2" %3.</translation>
    </message>
    <message>
      <source>design の「smooth」は 1 から %1 までのプーリの番号の並び（[2, 4] など、重複なし）にしてください。</source>
      <translation>Make "smooth" in design a list of pulley numbers from 1 to %1 (such as [2, 4], each once).</translation>
    </message>
    <message>
      <source>design の「drive」がオブジェクト（{…}）ではありません。</source>
      <translation>design's "drive" is not an object ({…}).</translation>
    </message>
    <message>
      <source>design の drive の</source>
      <translation>design's drive's</translation>
    </message>
    <message>
      <source>design の drive の「kind」は "flat"、"v"、"timing" のどれかにしてください。</source>
      <translation>design's drive's "kind" must be "flat", "v" or "timing".</translation>
    </message>
    <message>
      <source>design の「sizing」がオブジェクト（{…}）ではありません。</source>
      <translation>The design's "sizing" is not an object ({…}).</translation>
    </message>
    <message>
      <source>design の sizing の</source>
      <translation>The design's sizing field</translation>
    </message>
    <message>
      <source>JSON として読めません（%1 バイト目）。</source>
      <translation>Not readable as JSON (at byte %1).</translation>
    </message>
    <message>
      <source>Kelmo の配置ファイルではありません（「format」が "%1" ではありません）。</source>
      <translation>Not a Kelmo layout file ("format" is not "%1").</translation>
    </message>
    <message>
      <source>版 %1 の配置ファイルです。この Kelmo が読めるのは版 %2 です。</source>
      <translation>A layout file of version %1; this Kelmo reads version %2.</translation>
    </message>
    <message>
      <source>（なし）</source>
      <translation>(none)</translation>
    </message>
    <message>
      <source>「rows」がないか、配列（[…]）ではありません。</source>
      <translation>"rows" is missing or not an array ([…]).</translation>
    </message>
    <message>
      <source>行が %1 個あります。%2 個から %3 個にしてください。</source>
      <translation>There are %1 rows; give %2 to %3.</translation>
    </message>
    <message>
      <source>%1 行目の</source>
      <translation>row %1: </translation>
    </message>
    <message>
      <source>値がオブジェクト（{…}）ではありません。</source>
      <translation>the value is not an object ({…}).</translation>
    </message>
    <message>
      <source>「design」がオブジェクト（{…}）ではありません。</source>
      <translation>"design" is not an object ({…}).</translation>
    </message>
    <message>
      <source>design の</source>
      <translation>design: </translation>
    </message>
    <message>
      <source>design の「beltType」"%1" は知らないベルトの種類です。</source>
      <translation>design: "beltType" "%1" is no belt type known.</translation>
    </message>
    <message>
      <source>design の「target」は "length" か "teeth" にしてください。</source>
      <translation>design: "target" must be "length" or "teeth".</translation>
    </message>
    <message>
      <source>CSV の %1 行目</source>
      <translation>CSV line %1</translation>
    </message>
    <message>
      <source>の値が %1 個あります。X, Y, 半径[, クロス] の 3 個か 4 個にしてください。</source>
      <translation> has %1 values; give 3 or 4: X, Y, radius[, cross].</translation>
    </message>
    <message>
      <source>半径</source>
      <translation>radius</translation>
    </message>
    <message>
      <source>の X, Y, 半径に数値でないものがあります。</source>
      <translation>: X, Y or the radius is not a number.</translation>
    </message>
    <message>
      <source>%1 が「%2」です。</source>
      <translation> %1 is "%2".</translation>
    </message>
    <message>
      <source>の値が長すぎます。</source>
      <translation>: a value is too long.</translation>
    </message>
    <message>
      <source>のクロスは 0、1、2 のどれかにしてください。</source>
      <translation>: the cross flag must be 0, 1 or 2.</translation>
    </message>
    <message>
      <source>CSV のプーリが %1 個を超えています。</source>
      <translation>The CSV holds more than %1 pulleys.</translation>
    </message>
    <message>
      <source>CSV のプーリが %1 個です。%2 個以上にしてください。</source>
      <translation>The CSV holds %1 pulleys; give %2 or more.</translation>
    </message>
    <message>
      <source>ファイルが大きすぎます（%1 バイトまで）。</source>
      <translation>The file is too large (%1 bytes at most).</translation>
    </message>
    <message>
      <source>UTF-16 のファイルです。UTF-8 か Shift-JIS で保存してから開いてください。</source>
      <translation>The file is UTF-16. Save it as UTF-8 or Shift-JIS first.</translation>
    </message>
    <message>
      <source>ファイルが空です。</source>
      <translation>The file is empty.</translation>
    </message>
    <message>
      <source>通常のファイルではありません（装置、パイプ、フォルダなど）。</source>
      <translation>Not an ordinary file (a device, a pipe, a folder…).</translation>
    </message>
    <message>
      <source>ファイルを読めません。</source>
      <translation>Cannot read the file.</translation>
    </message>
    <message>
      <source>ファイルを開けません。</source>
      <translation>Cannot open the file.</translation>
    </message>
    <message>
      <source>配置ファイルを読めません。&#xd;
%1&#xd;
%2</source>
      <translation>Cannot read the layout file.&#xd;
%1&#xd;
%2</translation>
    </message>
    <message>
      <source>プーリ%1 の %2</source>
      <translation>pulley %1, %2</translation>
    </message>
    <message>
      <source>次の値は数値の範囲を超えているため、CADで読めるDXFファイルにできません。&#xd;
%1&#xd;
値を直してから出力してください。</source>
      <translation>These values are beyond the range of numbers, so no DXF file that CAD programs read can hold them.&#xd;
%1&#xd;
Correct them first.</translation>
    </message>
    <message>
      <source>%1 は通常のファイルではないため読みません（装置、パイプ、フォルダなど）。</source>
      <translation>%1 is not an ordinary file (a device, a pipe, a folder...): not read.</translation>
    </message>
    <message>
      <source>%1 を読めません。</source>
      <translation>Cannot read %1.</translation>
    </message>
    <message>
      <source>%1 は %2 バイトを超えるため、そこから先は読みません。</source>
      <translation>%1 is longer than %2 bytes: the rest is not read.</translation>
    </message>
    <message>
      <source>%1 の %2 行目を読めません（%3）。</source>
      <translation>Cannot read line %2 of %1 (%3).</translation>
    </message>
    <message>
      <source>%1 の %2 行目と、ほかの %3 行を読めません（%4）。</source>
      <translation>Cannot read lines %2 of %1, nor %3 more lines (%4).</translation>
    </message>
    <message>
      <source>断面・定格・許容張力は代表値です。メーカーのカタログで確かめてください（メーカーの定格が優先します）。</source>
      <translation>The sections, ratings and allowable tensions are typical values: check them against the maker's catalogue (the maker's ratings rule).</translation>
    </message>
    <message>
      <source>ベルトの断面・歯形・材質を指定してください（SPZ、HTD 5M、polyamide など）。</source>
      <translation>Give the belt's section, profile or material (SPZ, HTD 5M, polyamide...).</translation>
    </message>
    <message>
      <source>使用係数には 0.5 から 3 までの数を指定してください。</source>
      <translation>Give the service factor as a number from 0.5 to 3.</translation>
    </message>
    <message>
      <source>負荷の種類は light、medium、heavy、very-heavy のどれかにしてください（高トルクの原動機は /high を付けます）。</source>
      <translation>The duty is light, medium, heavy or very-heavy (add /high for a high-torque driver).</translation>
    </message>
    <message>
      <source>1 日の運転時間には 0 から 24 までの数を指定してください。</source>
      <translation>Give the hours a day as a number from 0 to 24.</translation>
    </message>
    <message>
      <source>ベルト幅には正の数を指定してください。</source>
      <translation>Give the belt width as a positive number.</translation>
    </message>
    <message>
      <source>ベルトの本数には 1 から 100 までの整数を指定してください。</source>
      <translation>Give the number of belts as a whole number from 1 to 100.</translation>
    </message>
    <message>
      <source>たわみを測る区間には 1 以上の整数を指定してください。</source>
      <translation>Give the span for the deflection as a whole number from 1.</translation>
    </message>
    <message>
      <source>「%1」という断面・歯形・材質は知りません。</source>
      <translation>No section, profile or material is named "%1".</translation>
    </message>
    <message>
      <source>動力が 0 です。伝える動力を指定してください。</source>
      <translation>The power is 0: give the power to transmit.</translation>
    </message>
    <message>
      <source>%1 の呼び径 %2 mm は、この断面の最小 %3 mm より小さくなっています。</source>
      <translation>%1's datum diameter %2 mm is below the section's least %3 mm.</translation>
    </message>
    <message>
      <source>%1 の歯数 %2 は、この歯形の最小 %3 歯より少なくなっています。</source>
      <translation>%1 has %2 teeth, fewer than the profile's least %3.</translation>
    </message>
    <message>
      <source>ベルト速度 %1 m/s が、この断面の上限 %2 m/s を超えています。</source>
      <translation>The belt speed %1 m/s is above the section's limit of %2 m/s.</translation>
    </message>
    <message>
      <source>ベルトが %1 本要ります（%2 本まで）。プーリを大きくしてください。</source>
      <translation>%1 belts are needed (at most %2): make the pulleys larger.</translation>
    </message>
    <message>
      <source>ベルトが %1 本要ります（%2 本まで）。一つ上の断面 %3 にしてください。</source>
      <translation>%1 belts are needed (at most %2): take the next section, %3.</translation>
    </message>
    <message>
      <source>%1 では、この速度と大きさのベルトは動力を伝えられません。</source>
      <translation>At %1 the belt carries no power at this speed and size.</translation>
    </message>
    <message>
      <source>選んだ本数・幅 %1 は、必要な %2 に足りません。</source>
      <translation>The belts or width chosen, %1, fall short of the %2 needed.</translation>
    </message>
    <message>
      <source>必要な幅 %1 mm は、標準の最大幅 %2 mm を超えています。</source>
      <translation>The width needed, %1 mm, is above the widest standard width, %2 mm.</translation>
    </message>
    <message>
      <source>%1 の外径 %2 mm は、背面の平プーリの最小 %3 mm より小さくなっています。</source>
      <translation>%1's outside diameter %2 mm is below the least %3 mm of a flat pulley on the belt's back.</translation>
    </message>
    <message>
      <source>%1 は歯も溝もない面で動力を伝えます。その分は定格を確かめていません。</source>
      <translation>%1 takes power on a face with neither teeth nor groove; no rating covers that part.</translation>
    </message>
    <message>
      <source>張り側の張力 %1 N が、許容張力 %2 N を超えています。</source>
      <translation>The tight side's tension %1 N is above the allowable %2 N.</translation>
    </message>
    <message>
      <source>pair には --ratio R --center C --profile NAME を指定してください。</source>
      <translation>pair needs --ratio R --center C --profile NAME.</translation>
    </message>
    <message>
      <source>--ratio には正の数（駆動側の回転数 ÷ 従動側の回転数）を指定してください。</source>
      <translation>Give --ratio as a positive number (driver rpm / driven rpm).</translation>
    </message>
    <message>
      <source>--center には正の数（おおよその軸間距離 mm）を指定してください。</source>
      <translation>Give --center as a positive number (the approximate centre distance in mm).</translation>
    </message>
    <message>
      <source>「%1」の標準ベルトとプーリの大きさがありません。</source>
      <translation>There are no stock belts and pulley sizes for "%1".</translation>
    </message>
    <message>
      <source>比と軸間距離に合うプーリの組がありません。</source>
      <translation>No pulley pair fits the ratio and the centre distance.</translation>
    </message>
    <message>
      <source>v、sync、flat のどれかで始め、数を順に並べてください</source>
      <translation>start it with v, sync or flat, then the numbers in order</translation>
    </message>
    <message>
      <source>標準出力が閉じています</source>
      <translation>standard output is closed</translation>
    </message>
    <message>
      <source>--%1 のファイル %2 がありません。</source>
      <translation>The --%1 file %2 does not exist.</translation>
    </message>
    <message>
      <source>--pivot は X,Y の形の 2 つの数で指定してください。</source>
      <translation>--pivot takes two numbers as X,Y.</translation>
    </message>
    <message>
      <source>--driver は 1 から %1 までにしてください。</source>
      <translation>--driver must be from 1 to %1.</translation>
    </message>
    <message>
      <source>--cw と --ccw は一緒に使えません。</source>
      <translation>--cw and --ccw cannot be used together.</translation>
    </message>
    <message>
      <source>--kind は flat、v、timing のどれかにしてください。</source>
      <translation>--kind must be flat, v or timing.</translation>
    </message>
    <message>
      <source>--share は N:割合 の形（N は 1 から %1 まで）で指定してください。</source>
      <translation>--share takes N:PERCENT (N from 1 to %1).</translation>
    </message>
    <message>
      <source>--share でプーリ%1 の割合が二度指定されています。一度にしてください。</source>
      <translation>--share gives the share of pulley %1 twice. Give it once.</translation>
    </message>
    <message>
      <source>--driver N で駆動プーリを指定してください。</source>
      <translation>Name the driving pulley with --driver N.</translation>
    </message>
    <message>
      <source>--direction、--pivot、--center のどれか一つを指定してください。</source>
      <translation>Give one of --direction, --pivot and --center.</translation>
    </message>
    <message>
      <source>--teeth には 1 から %1 までの整数を指定してください。</source>
      <translation>Give --teeth as a whole number from 1 to %1.</translation>
    </message>
    <message>
      <source>--length か --teeth のどちらか一つを指定してください。</source>
      <translation>Give one of --length and --teeth.</translation>
    </message>
    <message>
      <source>--direction、--length、--pitch には数を指定してください。</source>
      <translation>Give --direction, --length and --pitch as numbers.</translation>
    </message>
    <message>
      <source>--center は 2 個のプーリの配置にだけ使えます。</source>
      <translation>--center works only on a layout of two pulleys.</translation>
    </message>
    <message>
      <source>--teeth には歯付きベルトのピッチが要ります（配置ファイルのベルトの種類か --pitch）。</source>
      <translation>--teeth needs a timing belt's pitch (the layout file's belt type or --pitch).</translation>
    </message>
    <message>
      <source>支点が動かすプーリの中心と同じです。別の点を指定してください。</source>
      <translation>The pivot is the centre of the pulley to move. Give another point.</translation>
    </message>
    <message>
      <source>--json と --write - は一緒に使えません。どちらか一方にしてください。</source>
      <translation>--json and --write - cannot go together. Choose one of them.</translation>
    </message>
    <message>
      <source>ピッチ %1 では歯数が数値の範囲を超えます。</source>
      <translation>At a pitch of %1 the tooth count is beyond the range of numbers.</translation>
    </message>
    <message>
      <source>--pitch には数を指定してください。</source>
      <translation>Give --pitch as a number.</translation>
    </message>
    <message>
      <source>teeth には歯付きベルトのピッチが要ります（配置ファイルのベルトの種類か --pitch）。</source>
      <translation>teeth needs a timing belt's pitch (the layout file's belt type or --pitch).</translation>
    </message>
    <message>
      <source>この歯数ではプーリが接触するか、含まれます。</source>
      <translation>With this tooth count pulleys touch or lie inside each other.</translation>
    </message>
    <message>
      <source>--pulley N でプーリを指定してください。</source>
      <translation>Name the pulley with --pulley N.</translation>
    </message>
    <message>
      <source> はCADで読める数値ではないため、計算に使う値に直して書きました。</source>
      <translation> is no number a CAD program reads; written as the value the calculation uses.</translation>
    </message>
    <message>
      <source>配置を作れませんでした。</source>
      <translation>No layout could be made.</translation>
    </message>
    <message>
      <source>プーリの数は %1 から %2 までにしてください。</source>
      <translation>The count of pulleys must be %1 to %2.</translation>
    </message>
    <message>
      <source>--seed には 0 以上の整数を指定してください。</source>
      <translation>Give --seed as a whole number of 0 or more.</translation>
    </message>
  </context>
</TS>
