/*
 * Builds the statistics report as one HTML page in a string, with styles, data and script inline,
 * so it opens without loading anything else. Three constants carry the fixed style sheet, markup
 * and script. buildHrStatisticsHtml adds what varies: the palette as CSS variables, the line under
 * the title, the state of the mode switch and the data as the script's DATA constant. In the
 * browser the script picks the real or the sample set from DATA and draws figures, charts and
 * table into elements found by id. Ids, class names and variable names therefore tie the parts
 * together.
 */
#include "services/documents/hr_statistics_html.h"

namespace {

// Markup outside the data: the palette values and the theme label are the only texts of ours
// placed into it, and they go through escaping like any text.
QString escaped(const QString &text) { return text.toHtmlEscaped(); }

// Colours come from the :root rule that buildHrStatisticsHtml writes in front of this text, so a
// variable used here needs an entry there. The rules for .notice, .modes and .tip set no display:
// these elements are switched by the hidden attribute, and a display value here would override the
// browser's rule for it and keep them visible. The tip ignores the pointer, since it could
// otherwise slide under the mouse and end the hover that opened it. Its transform centres it above
// the point that showTip sets.
const char *const kStyle = R"CSS(
*{box-sizing:border-box}
html,body{margin:0}
body{font-family:"Malgun Gothic","Apple SD Gothic Neo","Noto Sans CJK KR","Noto Sans KR",sans-serif;color:var(--text);
 background:radial-gradient(circle at 12% 8%,color-mix(in srgb,var(--primary) 18%,transparent),transparent 42%),
 radial-gradient(circle at 88% 14%,color-mix(in srgb,var(--success) 14%,transparent),transparent 40%),
 radial-gradient(circle at 50% 96%,color-mix(in srgb,var(--warn) 12%,transparent),transparent 46%),var(--bg);min-height:100vh}
.wrap{max-width:1480px;margin:0 auto;padding:28px 24px 40px}
header{display:flex;align-items:center;gap:16px;background:var(--surface);border:1px solid var(--border);border-radius:18px;
 padding:16px 20px;box-shadow:0 10px 30px var(--shadow)}
.mark{width:46px;height:46px;border-radius:12px;display:flex;align-items:center;justify-content:center;font-weight:900;
 font-size:22px;color:var(--mark-text);background:linear-gradient(135deg,var(--primary),var(--success))}
h1{margin:0;font-size:22px}
.sub{color:var(--text-2);font-size:13px;margin-top:4px}
.grow{flex:1}
.modes button{border:1px solid var(--border);background:var(--surface-2);color:var(--text);border-radius:10px;padding:8px 14px;
 font:inherit;font-size:13px;cursor:pointer;margin-left:6px}
.modes button.active{background:var(--primary);color:var(--mark-text);border-color:var(--primary)}
.notice{margin-top:14px;padding:12px 16px;border-radius:12px;border:1px solid var(--warn);
 background:color-mix(in srgb,var(--warn) 14%,var(--surface));font-size:14px}
.tiles{display:grid;grid-template-columns:repeat(4,1fr);gap:14px;margin-top:16px}
.tile{background:var(--surface);border:1px solid var(--border);border-radius:16px;padding:16px 18px;box-shadow:0 8px 24px var(--shadow)}
.tile .label{font-size:13px;color:var(--text-2)}
.tile .value{font-size:26px;font-weight:800;margin-top:6px}
.grid{display:grid;grid-template-columns:1.4fr 1fr;gap:14px;margin-top:14px}
.card{background:var(--surface);border:1px solid var(--border);border-radius:16px;padding:16px 18px;box-shadow:0 8px 24px var(--shadow)}
.card.wide{grid-column:1 / -1}
.card h2{margin:0;font-size:16px}
.card p{margin:4px 0 10px;color:var(--muted);font-size:12.5px}
svg{width:100%;height:auto;display:block}
table{width:100%;border-collapse:collapse;font-size:13px}
th,td{padding:8px 10px;border-bottom:1px solid var(--border);text-align:right}
th:first-child,td:first-child{text-align:left}
th{color:var(--text-2);font-weight:700}
footer{margin-top:18px;text-align:center;color:var(--muted);font-size:12px}
.tip{position:fixed;pointer-events:none;background:var(--surface-2);color:var(--text);border:1px solid var(--border);
 border-radius:10px;padding:8px 10px;font-size:12.5px;box-shadow:0 8px 20px var(--shadow);transform:translate(-50%,-100%);
 white-space:nowrap;z-index:10}
.tip b{display:block;margin-bottom:2px}
@media (max-width:1100px){.tiles{grid-template-columns:repeat(2,1fr)}.grid{grid-template-columns:1fr 1fr}.card.wide{grid-column:auto}}
)CSS";

// The script finds its targets by the ids in this markup; a missing one yields null and stops the
// script at its first use. The viewBox sizes match the coordinates in the drawing functions, 1180
// by 340 for the months and 560 by 340 for the other charts, so both have to change together.
// drawTable fills cells by position, which makes the order of the header cells binding. The
// data-mode values are compared as text with the script's mode. The subline and modes tags also
// serve as search strings in buildHrStatisticsHtml.
const char *const kBody = R"HTML(
<div class="wrap">
<header>
 <div class="mark">P</div>
 <div class="grow"><h1>인사·급여 통계</h1><div class="sub" id="subline"></div></div>
 <div class="modes" id="modes"><button type="button" data-mode="real">실제 데이터 보기</button><button type="button" data-mode="sample">가상 데이터 보기</button></div>
</header>
<div class="notice" id="notice" hidden></div>
<section class="tiles">
 <div class="tile"><div class="label">재직 인원</div><div class="value" id="kpi-active" style="color:var(--primary)"></div></div>
 <div class="tile"><div class="label">퇴직 인원</div><div class="value" id="kpi-resigned" style="color:var(--danger)"></div></div>
 <div class="tile"><div class="label">최근 실지급</div><div class="value" id="kpi-net" style="color:var(--success)"></div></div>
 <div class="tile"><div class="label">최근 4대보험</div><div class="value" id="kpi-insurance" style="color:var(--warn)"></div></div>
</section>
<section class="grid">
 <div class="card wide"><h2>월별 인건비 추이</h2><p>지급총액과 실지급이 0부터 현재 값까지 커집니다. 점에 마우스를 올리면 정확한 금액이 표시됩니다.</p><svg id="chart-months" viewBox="0 0 1180 340"></svg></div>
 <div class="card"><h2>부서별 인원</h2><p>막대가 왼쪽에서 현재 인원까지 자랍니다.</p><svg id="chart-departments" viewBox="0 0 560 340"></svg></div>
 <div class="card"><h2>고용형태</h2><p>도넛이 0도에서 실제 비중까지 채워집니다.</p><svg id="chart-types" viewBox="0 0 560 340"></svg></div>
 <div class="card"><h2>부서별 지급총액</h2><p>최근 급여월 또는 가상 상승 곡선 기준입니다.</p><svg id="chart-pay" viewBox="0 0 560 340"></svg></div>
 <div class="card"><h2>근태 구성</h2><p>최근 90일 또는 가상 샘플입니다.</p><svg id="chart-attendance" viewBox="0 0 560 340"></svg></div>
 <div class="card wide"><h2>월별 상세</h2><p>그래프와 동일한 정확한 값입니다.</p><table><thead><tr><th>월</th><th>인원</th><th>지급총액</th><th>실지급</th><th>공제</th><th>4대보험</th></tr></thead><tbody id="month-rows"></tbody></table></div>
</section>
<footer>PELMORA · 인사·급여 통계 리포트 · 사용자 데이터 폴더의 Pelmora/GRAPH 안에 저장됩니다.</footer>
</div>
<div class="tip" id="tip" hidden></div>
)HTML";

// render draws at progress 0, then repeats drawAll with 1 - (1 - t)^3 over 1500 ms, so at half
// time the figures stand at 87.5 percent. Each render raises `frame`, and a step or timeout with
// an older token does nothing, so a mode switch ends the earlier run. For a largest value of
// 37,000,000 moneyAxis gets raw 9,250,000 and power 1,000,000; no factor reaches 9.25, so the step
// stays 10,000,000 and the top is 40,000,000. A full donut ring is drawn in half arcs, because an
// SVG arc that ends where it starts draws nothing.
const char *const kScript = R"JS(
(function () {
  'use strict';
  var P = DATA.palette || {};
  var LIMIT = typeof DATA.minimumRealDataPoints === 'number' ? DATA.minimumRealDataPoints : 10;
  var mode = (DATA.allowSampleData !== false && DATA.isSample === true) ? 'sample' : 'real';
  var NS = document.getElementById('chart-months').namespaceURI;
  var tip = document.getElementById('tip');
  function num(v) { return typeof v === 'number' && isFinite(v) ? v : 0; }
  function list(v) { return Array.isArray(v) ? v : []; }
  function group(v) { return Math.round(num(v)).toLocaleString('ko-KR'); }
  function money(v) { return group(v) + '원'; }
  function people(v) { return group(v) + '명'; }
  // The money axis over a largest value: a top of four round steps (1, 1.5, 2, 2.5, 3, 4, 5, 6
  // or 8 times a power of ten), each label in 억원 from 1억, in 만원 from 1만, else in 원.
  // Nothing to show gives no axis.
  function moneyAxis(largest) {
    if (!(largest > 0)) return null;
    var raw = largest / 4, power = Math.pow(10, Math.floor(Math.log10(raw))), step = 10 * power;
    [1, 1.5, 2, 2.5, 3, 4, 5, 6, 8].some(function (f) {
      if (f * power >= raw * (1 - 1e-9)) { step = f * power; return true; }
      return false;
    });
    return {top: 4 * step, step: step};
  }
  function axisMoney(v) {
    var unit = v >= 100000000 ? [100000000, '억원'] : v >= 10000 ? [10000, '만원'] : [1, '원'];
    if (v === 0) return '0';
    return (v / unit[0]).toLocaleString('ko-KR', {maximumFractionDigits: 2}) + unit[1];
  }
  function pack() { var p = mode === 'sample' ? DATA.sample : DATA.real; return p || {}; }
  function el(name, attrs, parent) {
    var node = document.createElementNS(NS, name);
    for (var k in attrs) node.setAttribute(k, attrs[k]);
    if (parent) parent.appendChild(node);
    return node;
  }
  function label(parent, x, y, text, anchor, fill, size, weight) {
    var t = el('text', {x: x, y: y, 'text-anchor': anchor || 'start', fill: fill || P.textSecondary || '#666',
                        'font-size': size || 12, 'dominant-baseline': 'middle'}, parent);
    if (weight) t.setAttribute('font-weight', weight);
    t.textContent = text;
    return t;
  }
  function clear(svg) { while (svg.firstChild) svg.removeChild(svg.firstChild); }
  function showTip(event, title, lines) {
    while (tip.firstChild) tip.removeChild(tip.firstChild);
    var b = document.createElement('b'); b.textContent = title; tip.appendChild(b);
    lines.forEach(function (line) { var d = document.createElement('div'); d.textContent = line; tip.appendChild(d); });
    tip.hidden = false;
    tip.style.left = event.clientX + 'px'; tip.style.top = (event.clientY - 12) + 'px';
  }
  function hideTip() { tip.hidden = true; }
  function hover(node, title, lines) {
    node.addEventListener('mousemove', function (e) { showTip(e, title, lines); });
    node.addEventListener('mouseleave', hideTip);
  }

  function drawMonths(progress) {
    var svg = document.getElementById('chart-months'); clear(svg);
    var W = 1180, H = 340, L = 78, R = 24, T = 24, B = 40, pw = W - L - R, ph = H - T - B;
    var months = list(pack().months);
    var largest = 0;
    months.forEach(function (m) { largest = Math.max(largest, num(m.gross), num(m.net)); });
    var scale = moneyAxis(largest), maxV = scale ? scale.top : 1;
    for (var k = 0; k <= 4; k++) {
      var gy = T + ph * k / 4;
      el('line', {x1: L, x2: L + pw, y1: gy, y2: gy, stroke: P.border || '#ccc', 'stroke-width': 1}, svg);
      if (scale) label(svg, L - 10, gy, axisMoney(scale.step * (4 - k)), 'end', P.textMuted, 11).setAttribute('class', 'axis');
    }
    if (!months.length) { label(svg, W / 2, H / 2, '표시할 월별 데이터가 없습니다.', 'middle', P.textSecondary, 14); return; }
    if (!scale) label(svg, L - 10, T + ph, '0', 'end', P.textMuted, 11).setAttribute('class', 'axis');
    var n = months.length;
    // Two-digit months within one year; across years each label carries its year ("25-12").
    var firstYear = String(months[0].month || '').slice(0, 4);
    var manyYears = months.some(function (m) { return String(m.month || '').slice(0, 4) !== firstYear; });
    var every = Math.ceil(n / 24);
    function x(i) { return n > 1 ? L + pw * i / (n - 1) : L + pw / 2; }
    function y(v) { return T + ph * (1 - num(v) * progress / maxV); }
    var gross = '', net = '';
    months.forEach(function (m, i) {
      gross += (i ? ' L ' : 'M ') + x(i) + ' ' + y(m.gross);
      net += (i ? ' L ' : 'M ') + x(i) + ' ' + y(m.net);
    });
    el('path', {d: gross + ' L ' + x(n - 1) + ' ' + (T + ph) + ' L ' + x(0) + ' ' + (T + ph) + ' Z',
                fill: P.primary || '#36c', 'fill-opacity': 0.16, stroke: 'none'}, svg);
    el('path', {d: gross, fill: 'none', stroke: P.primary || '#36c', 'stroke-width': 3.2, 'stroke-linecap': 'round'}, svg);
    el('path', {d: net, fill: 'none', stroke: P.success || '#3a6', 'stroke-width': 3.2, 'stroke-dasharray': '7 5'}, svg);
    months.forEach(function (m, i) {
      var lines = ['지급총액 ' + money(m.gross), '실지급 ' + money(m.net), '공제 ' + money(m.deduction),
                   '4대보험 ' + money(m.insurance), '인원 ' + people(m.headcount)];
      var title = String(m.month || '');
      hover(el('circle', {cx: x(i), cy: y(m.gross), r: 8, fill: P.primary || '#36c'}, svg), title, lines);
      hover(el('circle', {cx: x(i), cy: y(m.net), r: 8, fill: P.success || '#3a6'}, svg), title, lines);
      if (i % every === 0)
        label(svg, x(i), H - 12, title.slice(manyYears ? 2 : 5), 'middle', P.textMuted, 11).setAttribute('class', 'month');
    });
  }

  function drawBars(id, entries, key, colour, format, withCount, progress) {
    var svg = document.getElementById(id); clear(svg);
    var W = 560, H = 340, L = 108, R = 72, T = 12, B = 12, pw = W - L - R;
    entries = list(entries);
    if (!entries.length) { label(svg, W / 2, H / 2, '표시할 데이터가 없습니다.', 'middle', P.textSecondary, 14); return; }
    var maxV = 1;
    entries.forEach(function (e) { maxV = Math.max(maxV, num(e[key])); });
    var slot = (H - T - B) / entries.length;
    var bar = Math.min(26, Math.max(10, slot * 0.58));
    entries.forEach(function (e, i) {
      var y = T + slot * i + (slot - bar) / 2, value = num(e[key]), name = String(e.name == null ? '' : e.name);
      label(svg, L - 8, y + bar / 2, name, 'end', P.text, 12);
      el('rect', {x: L, y: y, width: pw, height: bar, rx: bar / 2, fill: P.border || '#ccc', 'fill-opacity': 0.22}, svg);
      var node = el('rect', {x: L, y: y, width: Math.max(1, pw * value / maxV * progress), height: bar, rx: bar / 2,
                             fill: colour, 'fill-opacity': 0.88}, svg);
      label(svg, L + pw + 8, y + bar / 2, format(value * progress), 'start', P.textSecondary, 11);
      var lines = [format(value)];
      if (withCount && num(e.count) !== 0) lines.push('인원 ' + people(e.count));
      hover(node, name, lines);
    });
  }

  function drawDonut(progress) {
    var svg = document.getElementById('chart-types'); clear(svg);
    var types = list(pack().types), cx = 200, cy = 170, ro = 92, ri = 54;
    var colours = [P.primary, P.success, P.warning, P.danger, P.primaryDim, P.textSecondary];
    var total = 0;
    types.forEach(function (t) { total += num(t.count); });
    var divisor = total === 0 ? 1 : total, start = -Math.PI / 2;
    function point(r, a) { return (cx + r * Math.cos(a)) + ' ' + (cy + r * Math.sin(a)); }
    types.forEach(function (t, i) {
      var sweep = num(t.count) / divisor * 2 * Math.PI * progress, end = start + sweep, large = sweep > Math.PI ? 1 : 0;
      var colour = colours[i % colours.length] || '#888', name = String(t.name == null ? '' : t.name);
      if (sweep > 0) {
        var full = sweep >= 2 * Math.PI - 1e-6;
        var d = full
          ? 'M ' + point(ro, start) + ' A ' + ro + ' ' + ro + ' 0 1 1 ' + point(ro, start + Math.PI) + ' A ' + ro + ' ' + ro +
            ' 0 1 1 ' + point(ro, start) + ' M ' + point(ri, start) + ' A ' + ri + ' ' + ri + ' 0 1 0 ' +
            point(ri, start + Math.PI) + ' A ' + ri + ' ' + ri + ' 0 1 0 ' + point(ri, start) + ' Z'
          : 'M ' + point(ro, start) + ' A ' + ro + ' ' + ro + ' 0 ' + large + ' 1 ' + point(ro, end) + ' L ' + point(ri, end) +
            ' A ' + ri + ' ' + ri + ' 0 ' + large + ' 0 ' + point(ri, start) + ' Z';
        var slice = el('path', {d: d, fill: colour, 'fill-opacity': 0.92, 'fill-rule': 'evenodd'}, svg);
        hover(slice, name, [people(t.count), '비중 ' + (num(t.count) / divisor * 100).toFixed(1) + '%']);
      }
      start = end;
      el('rect', {x: 360, y: 48 + 28 * i - 5, width: 10, height: 10, rx: 3, fill: colour}, svg);
      label(svg, 378, 48 + 28 * i, name + '  ' + people(t.count), 'start', P.text, 12);
    });
    label(svg, cx, cy, people(total * progress), 'middle', P.text, 15, 800).setAttribute('id', 'donut-total');
  }

  function drawTable() {
    var body = document.getElementById('month-rows');
    while (body.firstChild) body.removeChild(body.firstChild);
    list(pack().months).forEach(function (m) {
      var tr = document.createElement('tr');
      [String(m.month || ''), people(m.headcount), money(m.gross), money(m.net), money(m.deduction), money(m.insurance)]
        .forEach(function (text) { var td = document.createElement('td'); td.textContent = text; tr.appendChild(td); });
      body.appendChild(tr);
    });
  }

  function drawTiles(progress) {
    var k = pack().kpis || {};
    document.getElementById('kpi-active').textContent = people(num(k.active) * progress);
    document.getElementById('kpi-resigned').textContent = people(num(k.resigned) * progress);
    document.getElementById('kpi-net').textContent = money(num(k.lastNet) * progress);
    document.getElementById('kpi-insurance').textContent = money(num(k.lastInsurance) * progress);
  }

  function drawAll(progress) {
    var p = pack();
    drawTiles(progress);
    drawMonths(progress);
    drawBars('chart-departments', p.departments, 'count', P.primary, people, false, progress);
    drawBars('chart-pay', p.departmentPay, 'amount', P.success, money, true, progress);
    drawBars('chart-attendance', p.attendance, 'count', P.warning, people, false, progress);
    drawDonut(progress);
  }

  function updateNotice() {
    var box = document.getElementById('notice'), text = '';
    var counts = '(실제 사원 ' + num(DATA.realEmployeeCount) + '명 · 급여월 ' + num(DATA.realMonthCount) + '건)';
    if (DATA.isSample && mode === 'sample') text = '입력 하신 데이터가 10개 미만이라 임시로 가상데이터로 표시합니다. ' + counts;
    else if (DATA.isSample) text = '실제 데이터가 ' + LIMIT + '개 미만입니다. ' + counts;
    else if (mode === 'sample') text = '지금은 가상 데이터를 보고 있습니다. 실제 내역을 보려면 [실제 데이터 보기]를 눌러주세요.';
    box.textContent = text;
    box.hidden = text === '';
  }

  var frame = 0;
  function render() {
    hideTip();
    updateNotice();
    Array.prototype.forEach.call(document.querySelectorAll('#modes button'), function (b) {
      b.classList.toggle('active', b.getAttribute('data-mode') === mode);
    });
    drawAll(0);
    drawTable();
    var started = performance.now(), token = ++frame;
    var done = false;
    function step() {
      if (token !== frame || done) return;
      var t = Math.min(1, (performance.now() - started) / 1500);
      drawAll(1 - Math.pow(1 - t, 3));
      if (t < 1) requestAnimationFrame(step); else done = true;
    }
    requestAnimationFrame(step);
    // A tab in the background gets no frames: the figures still end at their values.
    setTimeout(function () { if (token === frame && !done) { done = true; drawAll(1); } }, 1600);
  }

  Array.prototype.forEach.call(document.querySelectorAll('#modes button'), function (b) {
    b.addEventListener('click', function () {
      var wanted = b.getAttribute('data-mode');
      if (wanted === mode) return;
      mode = wanted;
      render();
    });
  });
  render();
})();
)JS";

}  // namespace

// `data` supplies the palette, the sample switch and, through HrStatsJson::reportData, what the
// script draws; `generated` is only printed. The page declares itself as UTF-8, so whoever stores
// the returned text has to write it in that encoding, or the Korean labels break. No figure is
// computed here: shares, axis steps and totals are worked out in the browser. The page opens on
// the sample set when DATA.isSample is true and DATA.allowSampleData is not false, otherwise on
// the real set, and the mode buttons change that later without a new page.
QString buildHrStatisticsHtml(const HrStatsReportData &data, const QDateTime &generated) {
    // These colours reach the style sheet through the variables below, while the script takes its
    // chart colours from DATA.palette. A new colour used by both needs an entry on each path.
    const HrStatsPalette &p = data.palette;
    // The first arg() call fills the nine lowest placeholders, %1 to %9, and the second fills %10
    // to %14, so the values have to stay in the order of the numbers. A percent sign followed by a
    // digit in a value of the first call would be taken for a placeholder by the second. The two
    // dashes at the end of a source line belong to the name that starts the next one, as in
    // --primary-dim. --shadow and --mark-text depend on isDark: the mark text is the surface
    // colour in a dark theme and white in a light one.
    const QString vars =
        QStringLiteral(":root{--bg:%1;--surface:%2;--surface-2:%3;--border:%4;--primary:%5;--"
                       "primary-dim:%6;--success:%7;"
                       "--warn:%8;--danger:%9;--text:%10;--text-2:%11;--muted:%12;--shadow:%13;--"
                       "mark-text:%14}")
            .arg(escaped(p.background), escaped(p.surface), escaped(p.surfaceElevated),
                 escaped(p.border), escaped(p.primary), escaped(p.primaryDim), escaped(p.success),
                 escaped(p.warning), escaped(p.danger))
            .arg(escaped(p.text), escaped(p.textSecondary), escaped(p.textMuted),
                 p.isDark ? QStringLiteral("rgba(20, 28, 48, 0.42)")
                          : QStringLiteral("rgba(80, 92, 130, 0.14)"),
                 p.isDark ? escaped(p.surface) : QStringLiteral("#FFFFFF"));
    // The theme label goes in raw here, because the whole line is escaped when it is put into the
    // body; escaping it here as well would show an ampersand as its entity. The time is printed as
    // `generated` holds it, without a change of time zone. An invalid QDateTime formats to an
    // empty string, so the line would then go straight from its first word to the report type.
    const QString subline =
        QStringLiteral("생성 ") + generated.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
        QStringLiteral(" · 통계종류: 인사급여통계 (HR-PAYROLL-STATISTICS) · 테마 ") + p.themeLabel;
    // The constants are narrow strings with Korean text, so they have to be decoded as UTF-8, and
    // the source has to be compiled in that encoding. The edits below work on this copy by text
    // search. QString::replace reports nothing when it finds no match, so a tag changed in kBody
    // but not in the search string would leave the line under the title empty, or the mode switch
    // visible.
    QString body = QString::fromUtf8(kBody);
    // Escaping turns angle brackets and double quotes into entities, so the inserted line can't
    // contain the modes tag that the next replacement looks for. The script doesn't touch this
    // element, so the line stays the same in both modes. Hiding the switch below goes together
    // with the script's own test of DATA.allowSampleData: it then starts on the real set, and with
    // the buttons out of sight the page stays there.
    body.replace(QStringLiteral("<div class=\"sub\" id=\"subline\"></div>"),
                 QStringLiteral("<div class=\"sub\" id=\"subline\">") + escaped(subline) +
                     QStringLiteral("</div>"));
    // Without sample data the switch stays in the page, hidden.
    if (!data.allowSampleData)
        body.replace(QStringLiteral("<div class=\"modes\" id=\"modes\">"),
                     QStringLiteral("<div class=\"modes\" id=\"modes\" hidden>"));
    // The order of the parts matters. The body comes before the script, because the script looks
    // up its elements as soon as it runs. DATA is declared in front of kScript in the same script
    // element, because its first statements read it. The JSON goes in without HTML escaping, since
    // a browser doesn't decode entities inside a script element and escaped quotes would break the
    // syntax. The parts are joined with + and not with arg(), so percent signs in the styles, the
    // labels or the data are kept as they are.
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"ko\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
               "<title>PELMORA · 인사·급여 통계</title>\n<style>") +
           vars + QString::fromUtf8(kStyle) + QStringLiteral("</style>\n</head>\n<body>") + body +
           QStringLiteral("<script>\nconst DATA = ") +
           QString::fromUtf8(HrStatsJson::reportData(data)) + QStringLiteral(";\n") +
           QString::fromUtf8(kScript) + QStringLiteral("</script>\n</body>\n</html>\n");
}
