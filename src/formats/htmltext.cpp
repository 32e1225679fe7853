/*
 * Translates between HTML fragments and plain text, and finds media elements in HTML, using
 * forward scans over the string with no parser or tree. decodeReference turns one character
 * reference into its character, using the named table or a numeric code; decodeEntities and
 * htmlToPlainText both call it at each '&'. htmlToPlainText drops tags, collapses whitespace,
 * turns block edges into line breaks and reports whether markup or images were present. htmlMedia
 * reads tag attributes through attributeOf and classifies files through mediaKindOf.
 * plainTextToHtml goes the other way, with withKeptSpaces keeping runs of spaces and tabs visible;
 * the only shared state is constant static tables built on first use.
 */
#include "formats/htmltext.h"

#include <QHash>

namespace quorbel {

namespace {

// The names HTML gives characters, as one table: split up, it would read no better.
const QHash<QString, char16_t> &namedEntities()
{
    // The character references of HTML 4 and &apos;: editors and word processors write any of them.
    static const QHash<QString, char16_t> names{
        {QStringLiteral("quot"), 0x0022},     {QStringLiteral("amp"), 0x0026},
        {QStringLiteral("apos"), 0x0027},     {QStringLiteral("lt"), 0x003C},
        {QStringLiteral("gt"), 0x003E},       {QStringLiteral("nbsp"), 0x00A0},
        {QStringLiteral("iexcl"), 0x00A1},    {QStringLiteral("cent"), 0x00A2},
        {QStringLiteral("pound"), 0x00A3},    {QStringLiteral("curren"), 0x00A4},
        {QStringLiteral("yen"), 0x00A5},      {QStringLiteral("brvbar"), 0x00A6},
        {QStringLiteral("sect"), 0x00A7},     {QStringLiteral("uml"), 0x00A8},
        {QStringLiteral("copy"), 0x00A9},     {QStringLiteral("ordf"), 0x00AA},
        {QStringLiteral("laquo"), 0x00AB},    {QStringLiteral("not"), 0x00AC},
        {QStringLiteral("shy"), 0x00AD},      {QStringLiteral("reg"), 0x00AE},
        {QStringLiteral("macr"), 0x00AF},     {QStringLiteral("deg"), 0x00B0},
        {QStringLiteral("plusmn"), 0x00B1},   {QStringLiteral("sup2"), 0x00B2},
        {QStringLiteral("sup3"), 0x00B3},     {QStringLiteral("acute"), 0x00B4},
        {QStringLiteral("micro"), 0x00B5},    {QStringLiteral("para"), 0x00B6},
        {QStringLiteral("middot"), 0x00B7},   {QStringLiteral("cedil"), 0x00B8},
        {QStringLiteral("sup1"), 0x00B9},     {QStringLiteral("ordm"), 0x00BA},
        {QStringLiteral("raquo"), 0x00BB},    {QStringLiteral("frac14"), 0x00BC},
        {QStringLiteral("frac12"), 0x00BD},   {QStringLiteral("frac34"), 0x00BE},
        {QStringLiteral("iquest"), 0x00BF},   {QStringLiteral("Agrave"), 0x00C0},
        {QStringLiteral("Aacute"), 0x00C1},   {QStringLiteral("Acirc"), 0x00C2},
        {QStringLiteral("Atilde"), 0x00C3},   {QStringLiteral("Auml"), 0x00C4},
        {QStringLiteral("Aring"), 0x00C5},    {QStringLiteral("AElig"), 0x00C6},
        {QStringLiteral("Ccedil"), 0x00C7},   {QStringLiteral("Egrave"), 0x00C8},
        {QStringLiteral("Eacute"), 0x00C9},   {QStringLiteral("Ecirc"), 0x00CA},
        {QStringLiteral("Euml"), 0x00CB},     {QStringLiteral("Igrave"), 0x00CC},
        {QStringLiteral("Iacute"), 0x00CD},   {QStringLiteral("Icirc"), 0x00CE},
        {QStringLiteral("Iuml"), 0x00CF},     {QStringLiteral("ETH"), 0x00D0},
        {QStringLiteral("Ntilde"), 0x00D1},   {QStringLiteral("Ograve"), 0x00D2},
        {QStringLiteral("Oacute"), 0x00D3},   {QStringLiteral("Ocirc"), 0x00D4},
        {QStringLiteral("Otilde"), 0x00D5},   {QStringLiteral("Ouml"), 0x00D6},
        {QStringLiteral("times"), 0x00D7},    {QStringLiteral("Oslash"), 0x00D8},
        {QStringLiteral("Ugrave"), 0x00D9},   {QStringLiteral("Uacute"), 0x00DA},
        {QStringLiteral("Ucirc"), 0x00DB},    {QStringLiteral("Uuml"), 0x00DC},
        {QStringLiteral("Yacute"), 0x00DD},   {QStringLiteral("THORN"), 0x00DE},
        {QStringLiteral("szlig"), 0x00DF},    {QStringLiteral("agrave"), 0x00E0},
        {QStringLiteral("aacute"), 0x00E1},   {QStringLiteral("acirc"), 0x00E2},
        {QStringLiteral("atilde"), 0x00E3},   {QStringLiteral("auml"), 0x00E4},
        {QStringLiteral("aring"), 0x00E5},    {QStringLiteral("aelig"), 0x00E6},
        {QStringLiteral("ccedil"), 0x00E7},   {QStringLiteral("egrave"), 0x00E8},
        {QStringLiteral("eacute"), 0x00E9},   {QStringLiteral("ecirc"), 0x00EA},
        {QStringLiteral("euml"), 0x00EB},     {QStringLiteral("igrave"), 0x00EC},
        {QStringLiteral("iacute"), 0x00ED},   {QStringLiteral("icirc"), 0x00EE},
        {QStringLiteral("iuml"), 0x00EF},     {QStringLiteral("eth"), 0x00F0},
        {QStringLiteral("ntilde"), 0x00F1},   {QStringLiteral("ograve"), 0x00F2},
        {QStringLiteral("oacute"), 0x00F3},   {QStringLiteral("ocirc"), 0x00F4},
        {QStringLiteral("otilde"), 0x00F5},   {QStringLiteral("ouml"), 0x00F6},
        {QStringLiteral("divide"), 0x00F7},   {QStringLiteral("oslash"), 0x00F8},
        {QStringLiteral("ugrave"), 0x00F9},   {QStringLiteral("uacute"), 0x00FA},
        {QStringLiteral("ucirc"), 0x00FB},    {QStringLiteral("uuml"), 0x00FC},
        {QStringLiteral("yacute"), 0x00FD},   {QStringLiteral("thorn"), 0x00FE},
        {QStringLiteral("yuml"), 0x00FF},     {QStringLiteral("OElig"), 0x0152},
        {QStringLiteral("oelig"), 0x0153},    {QStringLiteral("Scaron"), 0x0160},
        {QStringLiteral("scaron"), 0x0161},   {QStringLiteral("Yuml"), 0x0178},
        {QStringLiteral("fnof"), 0x0192},     {QStringLiteral("circ"), 0x02C6},
        {QStringLiteral("tilde"), 0x02DC},    {QStringLiteral("Alpha"), 0x0391},
        {QStringLiteral("Beta"), 0x0392},     {QStringLiteral("Gamma"), 0x0393},
        {QStringLiteral("Delta"), 0x0394},    {QStringLiteral("Epsilon"), 0x0395},
        {QStringLiteral("Zeta"), 0x0396},     {QStringLiteral("Eta"), 0x0397},
        {QStringLiteral("Theta"), 0x0398},    {QStringLiteral("Iota"), 0x0399},
        {QStringLiteral("Kappa"), 0x039A},    {QStringLiteral("Lambda"), 0x039B},
        {QStringLiteral("Mu"), 0x039C},       {QStringLiteral("Nu"), 0x039D},
        {QStringLiteral("Xi"), 0x039E},       {QStringLiteral("Omicron"), 0x039F},
        {QStringLiteral("Pi"), 0x03A0},       {QStringLiteral("Rho"), 0x03A1},
        {QStringLiteral("Sigma"), 0x03A3},    {QStringLiteral("Tau"), 0x03A4},
        {QStringLiteral("Upsilon"), 0x03A5},  {QStringLiteral("Phi"), 0x03A6},
        {QStringLiteral("Chi"), 0x03A7},      {QStringLiteral("Psi"), 0x03A8},
        {QStringLiteral("Omega"), 0x03A9},    {QStringLiteral("alpha"), 0x03B1},
        {QStringLiteral("beta"), 0x03B2},     {QStringLiteral("gamma"), 0x03B3},
        {QStringLiteral("delta"), 0x03B4},    {QStringLiteral("epsilon"), 0x03B5},
        {QStringLiteral("zeta"), 0x03B6},     {QStringLiteral("eta"), 0x03B7},
        {QStringLiteral("theta"), 0x03B8},    {QStringLiteral("iota"), 0x03B9},
        {QStringLiteral("kappa"), 0x03BA},    {QStringLiteral("lambda"), 0x03BB},
        {QStringLiteral("mu"), 0x03BC},       {QStringLiteral("nu"), 0x03BD},
        {QStringLiteral("xi"), 0x03BE},       {QStringLiteral("omicron"), 0x03BF},
        {QStringLiteral("pi"), 0x03C0},       {QStringLiteral("rho"), 0x03C1},
        {QStringLiteral("sigmaf"), 0x03C2},   {QStringLiteral("sigma"), 0x03C3},
        {QStringLiteral("tau"), 0x03C4},      {QStringLiteral("upsilon"), 0x03C5},
        {QStringLiteral("phi"), 0x03C6},      {QStringLiteral("chi"), 0x03C7},
        {QStringLiteral("psi"), 0x03C8},      {QStringLiteral("omega"), 0x03C9},
        {QStringLiteral("thetasym"), 0x03D1}, {QStringLiteral("upsih"), 0x03D2},
        {QStringLiteral("piv"), 0x03D6},      {QStringLiteral("ensp"), 0x2002},
        {QStringLiteral("emsp"), 0x2003},     {QStringLiteral("thinsp"), 0x2009},
        {QStringLiteral("zwnj"), 0x200C},     {QStringLiteral("zwj"), 0x200D},
        {QStringLiteral("lrm"), 0x200E},      {QStringLiteral("rlm"), 0x200F},
        {QStringLiteral("ndash"), 0x2013},    {QStringLiteral("mdash"), 0x2014},
        {QStringLiteral("lsquo"), 0x2018},    {QStringLiteral("rsquo"), 0x2019},
        {QStringLiteral("sbquo"), 0x201A},    {QStringLiteral("ldquo"), 0x201C},
        {QStringLiteral("rdquo"), 0x201D},    {QStringLiteral("bdquo"), 0x201E},
        {QStringLiteral("dagger"), 0x2020},   {QStringLiteral("Dagger"), 0x2021},
        {QStringLiteral("bull"), 0x2022},     {QStringLiteral("hellip"), 0x2026},
        {QStringLiteral("permil"), 0x2030},   {QStringLiteral("prime"), 0x2032},
        {QStringLiteral("Prime"), 0x2033},    {QStringLiteral("lsaquo"), 0x2039},
        {QStringLiteral("rsaquo"), 0x203A},   {QStringLiteral("oline"), 0x203E},
        {QStringLiteral("frasl"), 0x2044},    {QStringLiteral("euro"), 0x20AC},
        {QStringLiteral("image"), 0x2111},    {QStringLiteral("weierp"), 0x2118},
        {QStringLiteral("real"), 0x211C},     {QStringLiteral("trade"), 0x2122},
        {QStringLiteral("alefsym"), 0x2135},  {QStringLiteral("larr"), 0x2190},
        {QStringLiteral("uarr"), 0x2191},     {QStringLiteral("rarr"), 0x2192},
        {QStringLiteral("darr"), 0x2193},     {QStringLiteral("harr"), 0x2194},
        {QStringLiteral("crarr"), 0x21B5},    {QStringLiteral("lArr"), 0x21D0},
        {QStringLiteral("uArr"), 0x21D1},     {QStringLiteral("rArr"), 0x21D2},
        {QStringLiteral("dArr"), 0x21D3},     {QStringLiteral("hArr"), 0x21D4},
        {QStringLiteral("forall"), 0x2200},   {QStringLiteral("part"), 0x2202},
        {QStringLiteral("exist"), 0x2203},    {QStringLiteral("empty"), 0x2205},
        {QStringLiteral("nabla"), 0x2207},    {QStringLiteral("isin"), 0x2208},
        {QStringLiteral("notin"), 0x2209},    {QStringLiteral("ni"), 0x220B},
        {QStringLiteral("prod"), 0x220F},     {QStringLiteral("sum"), 0x2211},
        {QStringLiteral("minus"), 0x2212},    {QStringLiteral("lowast"), 0x2217},
        {QStringLiteral("radic"), 0x221A},    {QStringLiteral("prop"), 0x221D},
        {QStringLiteral("infin"), 0x221E},    {QStringLiteral("ang"), 0x2220},
        {QStringLiteral("and"), 0x2227},      {QStringLiteral("or"), 0x2228},
        {QStringLiteral("cap"), 0x2229},      {QStringLiteral("cup"), 0x222A},
        {QStringLiteral("int"), 0x222B},      {QStringLiteral("there4"), 0x2234},
        {QStringLiteral("sim"), 0x223C},      {QStringLiteral("cong"), 0x2245},
        {QStringLiteral("asymp"), 0x2248},    {QStringLiteral("ne"), 0x2260},
        {QStringLiteral("equiv"), 0x2261},    {QStringLiteral("le"), 0x2264},
        {QStringLiteral("ge"), 0x2265},       {QStringLiteral("sub"), 0x2282},
        {QStringLiteral("sup"), 0x2283},      {QStringLiteral("nsub"), 0x2284},
        {QStringLiteral("sube"), 0x2286},     {QStringLiteral("supe"), 0x2287},
        {QStringLiteral("oplus"), 0x2295},    {QStringLiteral("otimes"), 0x2297},
        {QStringLiteral("perp"), 0x22A5},     {QStringLiteral("sdot"), 0x22C5},
        {QStringLiteral("lceil"), 0x2308},    {QStringLiteral("rceil"), 0x2309},
        {QStringLiteral("lfloor"), 0x230A},   {QStringLiteral("rfloor"), 0x230B},
        {QStringLiteral("lang"), 0x2329},     {QStringLiteral("rang"), 0x232A},
        {QStringLiteral("loz"), 0x25CA},      {QStringLiteral("spades"), 0x2660},
        {QStringLiteral("clubs"), 0x2663},    {QStringLiteral("hearts"), 0x2665},
        {QStringLiteral("diams"), 0x2666},
    };
    // The table is a function-local static, built on the first call and reused after that. Keys
    // are case-sensitive, so "Eacute" and "eacute" give different letters and "AMP" is not found.
    return names;
}

// Reads the reference that begins at text[i] == '&'; appends its character and
// returns the index after it, or appends '&' alone when it is no known reference.
qsizetype decodeReference(const QString &text, qsizetype i, QString &out)
{
    // References are short: looking no further keeps a text of many "&" linear.
    constexpr qsizetype longest = 12;
    // Scans j from i+1 up to i+12 for ';', so a name of up to 11 characters fits. For "&amp;" at
    // i=0 the ';' is found at 4.
    qsizetype semicolon = -1;
    for (qsizetype j = i + 1; j < text.size() && j - i <= longest; ++j)
        if (text.at(j) == u';') {
            semicolon = j;
            break;
        }
    // With no ';' close enough, the '&' is literal. Returning i+1 lets the caller copy what
    // follows as ordinary text.
    if (semicolon < 0) {
        out += u'&';
        return i + 1;
    }
    // The text between '&' and ';', such as "amp", "#65" or "#x41".
    const QString name = text.mid(i + 1, semicolon - i - 1);
    if (name.startsWith(u'#')) {
        bool ok = false;
        // After '#', an x or X selects hex. "#x41" reads "41" in base 16 as 0x41, and "#65" reads
        // 65 in base 10; both give 'A'. An empty number, as in "#x", leaves ok false.
        const uint code = name.size() > 1 && (name.at(1) == u'x' || name.at(1) == u'X')
                              ? name.mid(2).toUInt(&ok, 16)
                              : name.mid(1).toUInt(&ok, 10);
        // Only code points Unicode can encode pass. Zero, values above 0x10FFFF and the surrogate
        // range 0xD800–0xDFFF fall through to the literal '&'. fromUcs4 gives a surrogate pair for
        // codes above 0xFFFF, so out can grow by two units.
        if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
            const char32_t c = code;
            out += QString::fromUcs4(&c, 1);
            return semicolon + 1;
        }
    } else {
        // A name missing from the table, such as "foo" in "&foo;", falls through to the literal
        // '&' below.
        const auto found = namedEntities().constFind(name);
        if (found != namedEntities().constEnd()) {
            out += QChar(*found);
            return semicolon + 1;
        }
    }
    // For an unrecognised reference only the '&' is consumed, so "&foo;" ends up in the output
    // unchanged once the caller copies the rest.
    out += u'&';
    return i + 1;
}

// Tags whose edges start a new line in htmlToPlainText. The match is case-sensitive, so callers
// pass lowercased names.
bool isBreakTag(const QString &name)
{
    static const QStringList names{
        QStringLiteral("br"),    QStringLiteral("p"),   QStringLiteral("div"), QStringLiteral("li"),
        QStringLiteral("tr"),    QStringLiteral("h1"),  QStringLiteral("h2"),  QStringLiteral("h3"),
        QStringLiteral("h4"),    QStringLiteral("pre"), QStringLiteral("ul"),  QStringLiteral("ol"),
        QStringLiteral("table"), QStringLiteral("h5"),  QStringLiteral("h6"),  QStringLiteral("blockquote"),
        QStringLiteral("hr"),    QStringLiteral("dl"),  QStringLiteral("dt"),  QStringLiteral("dd")};
    return names.contains(name);
}

} // namespace

// Replaces each character reference in text with its character and leaves everything else as it
// was, unknown references included: "a &lt; b &amp;c" becomes "a < b &c".
QString decodeEntities(const QString &text)
{
    // Without an '&' there is nothing to decode, so the input is returned as it is.
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    // decodeReference returns either the index after ';' or i+1, both past i, so the loop advances
    // on every pass.
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i) == u'&')
            i = decodeReference(text, i, out);
        else
            out += text.at(i++);
    }
    return out;
}

// Strips tags from an HTML fragment and returns readable text. Whitespace runs collapse to one
// space, block tags become line breaks and table cells are set apart by a space. Comments, scripts
// and styles vanish, and references are decoded. Example: "<p>Hi&nbsp;<b>there</b></p>" gives "Hi
// there", with hadMarkup set by the b tags.
PlainText htmlToPlainText(const QString &html)
{
    PlainText result;
    QString &out = result.text;
    out.reserve(html.size());
    // Whitespace seen after text is held here and written only when more visible text follows. So
    // no trailing or doubled spaces reach out, and no line starts with one.
    bool pendingSpace = false;
    // Position of the first '<' known to have no '>' after it; -1 until such a '<' is met.
    qsizetype noCloseFrom = -1;
    // A block's edge breaks the line once; each <br> breaks it again.
    const auto lineBreak = [&out, &pendingSpace](bool always) {
        pendingSpace = false;
        while (out.endsWith(u' '))
            out.chop(1);
        // Nothing is added to an empty result, so leading block tags give no blank lines. With
        // always false, a second block edge in a row adds nothing. A <br> adds a '\n' each time,
        // so "<br><br>" after text leaves an empty line.
        if (!out.isEmpty() && (always || !out.endsWith(u'\n')))
            out += u'\n';
    };
    for (qsizetype i = 0; i < html.size();) {
        const QChar c = html.at(i);
        if (c == u'<' && QStringView(html).mid(i).startsWith(QLatin1String("<!--"))) {
            // A comment ends only at "-->": what a word processor leaves in one (its
            // settings, "Normal 0 false") holds tags and text of its own.
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            // An unclosed comment swallows the rest of the input.
            i = end < 0 ? html.size() : end + 3;
            continue;
        }
        if (c == u'<') {
            // Once no ">" follows, none follows any later "<" either: a text of many
            // "<" is read in one pass.
            const qsizetype close = noCloseFrom >= 0 && i >= noCloseFrom ? -1 : html.indexOf(u'>', i + 1);
            if (close < 0)
                noCloseFrom = i;
            if (close < 0) { // a lone "<" is text
                // The held space is written before the '<', as it is before any other visible
                // character.
                if (pendingSpace)
                    out += u' ';
                pendingSpace = false;
                out += c;
                ++i;
                continue;
            }
            // The text between '<' and '>', with surrounding whitespace removed: "< /B >" becomes
            // "/B", then the name "b" below.
            QString tag = html.mid(i + 1, close - i - 1).trimmed();
            i = close + 1;
            if (tag.startsWith(u'!')) // comments and declarations
                continue;
            // A closing tag is read like an opening one; only the script and style skip below
            // looks at the difference.
            const bool closing = tag.startsWith(u'/');
            if (closing)
                tag.remove(0, 1);
            // The name is the run of letters and digits at the start: "br/" gives "br" and "h2
            // class=x" gives "h2". Something like "?xml" gives an empty name, and the tag is then
            // dropped with no effect.
            qsizetype nameEnd = 0;
            while (nameEnd < tag.size() && tag.at(nameEnd).isLetterOrNumber())
                ++nameEnd;
            const QString name = tag.left(nameEnd).toLower();
            // These embedded media set hadImage but not hadMarkup, for their opening and closing
            // tags alike.
            if (name == QLatin1String("img") || name == QLatin1String("object") ||
                name == QLatin1String("video") || name == QLatin1String("audio")) {
                result.hadImage = true;
            } else if (isBreakTag(name)) {
                // Only br forces a new line every time. The other block tags, opening or closing,
                // add one only if the text does not already end a line. Break tags do not set
                // hadMarkup.
                lineBreak(name == QLatin1String("br"));
            } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
                // Cells of a row stand apart on the screen, and so do their words.
                pendingSpace = !out.isEmpty() && !out.endsWith(u'\n');
                result.hadMarkup = true;
            } else if (!name.isEmpty() && name != QLatin1String("span")) {
                result.hadMarkup = true;
                if (!closing && (name == QLatin1String("script") || name == QLatin1String("style"))) {
                    // Their content is no text; pass over it to the closing tag.
                    const qsizetype end = html.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
                    // Finds "</" plus the name in any case, starting just after the opening tag. i
                    // lands on that end tag, which the next pass reads as an ordinary closing tag;
                    // without one, the rest of the input is dropped.
                    i = end < 0 ? html.size() : end;
                }
            }
            continue;
        }
        // A no-break space is a space that does not collapse.
        if (c == QChar(u'\u00A0')) {
            // Any held space is written first, and the no-break space itself becomes a plain ' '
            // that is never collapsed. Two of them in a row give two spaces.
            if (pendingSpace)
                out += u' ';
            pendingSpace = false;
            out += u' ';
            ++i;
            continue;
        }
        if (c.isSpace()) {
            // A run of whitespace leaves one held space. None is held at the start of the text or
            // of a line.
            pendingSpace = !out.isEmpty() && !out.endsWith(u'\n');
            ++i;
            continue;
        }
        // Held space is written only now that visible text follows.
        if (pendingSpace) {
            out += u' ';
            pendingSpace = false;
        }
        if (c == u'&') {
            i = decodeReference(html, i, out);
            // A decoded no-break space, from &nbsp; or &#160;, becomes a plain space like a
            // literal one. A decoded "&lt;" goes straight into out and is never scanned as a tag.
            if (out.endsWith(QChar(u'\u00A0')))
                out.back() = u' ';
        } else {
            out += c;
            ++i;
        }
    }
    // Trailing line breaks and spaces, such as the '\n' a closing </p> leaves, are cut from the
    // end.
    while (out.endsWith(u'\n') || out.endsWith(u' '))
        out.chop(1);
    return result;
}

namespace {

// The value of one attribute of a tag's text (after its name), decoded; empty when absent.
QString attributeOf(QStringView tag, QLatin1StringView wanted)
{
    // Walks the attributes left to right. Each is a name with an optional '=' and a value, either
    // quoted with " or ' or bare up to the next whitespace. Returns the first whose name matches
    // wanted in any case: for ` src="a.png" alt='x &amp; y'` and "alt" the result is "x & y". A
    // name with no '=' has an empty value.
    qsizetype i = 0;
    const qsizetype n = tag.size();
    while (i < n) {
        // Whitespace and '/' separate attributes, so a self-closing '/' is skipped.
        while (i < n && (tag.at(i).isSpace() || tag.at(i) == u'/'))
            ++i;
        const qsizetype nameStart = i;
        while (i < n && !tag.at(i).isSpace() && tag.at(i) != u'=' && tag.at(i) != u'/')
            ++i;
        const QStringView name = tag.mid(nameStart, i - nameStart);
        while (i < n && tag.at(i).isSpace())
            ++i;
        QStringView value;
        if (i < n && tag.at(i) == u'=') {
            ++i;
            while (i < n && tag.at(i).isSpace())
                ++i;
            if (i < n && (tag.at(i) == u'"' || tag.at(i) == u'\'')) {
                const QChar quote = tag.at(i++);
                const qsizetype valueStart = i;
                while (i < n && tag.at(i) != quote)
                    ++i;
                value = tag.mid(valueStart, i - valueStart);
                // Steps past the closing quote. With no closing quote, i is already at the end and
                // moves past it, which ends the loop.
                ++i;
            } else {
                // An unquoted value runs to the next whitespace, so "src=a.png/" reads as
                // "a.png/".
                const qsizetype valueStart = i;
                while (i < n && !tag.at(i).isSpace())
                    ++i;
                value = tag.mid(valueStart, i - valueStart);
            }
        }
        // Keeps i moving when no name could be read, as with whitespace at the very end, so the
        // loop cannot stall.
        if (name.isEmpty() && i == nameStart)
            ++i; // a stray character: step over it
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return decodeEntities(value.toString()).trimmed();
    }
    return QString();
}

} // namespace

// Classifies a media file as Picture, Sound or Other. A MIME type starting "image/" or "audio/",
// in any case, decides first; otherwise the lowercased extension of name decides. Example:
// "song.MP3?v=2" with no type becomes "song.MP3", suffix "mp3", so Sound.
HtmlMedia::Kind mediaKindOf(const QString &name, const QString &type)
{
    static const QStringList pictures{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("gif"), QStringLiteral("svg"), QStringLiteral("webp"),
                                      QStringLiteral("bmp")};
    static const QStringList sounds{QStringLiteral("mp3"),  QStringLiteral("ogg"),  QStringLiteral("oga"),
                                    QStringLiteral("wav"),  QStringLiteral("m4a"),  QStringLiteral("aac"),
                                    QStringLiteral("flac"), QStringLiteral("opus"), QStringLiteral("spx")};
    if (type.startsWith(QLatin1String("image/"), Qt::CaseInsensitive))
        return HtmlMedia::Kind::Picture;
    if (type.startsWith(QLatin1String("audio/"), Qt::CaseInsensitive))
        return HtmlMedia::Kind::Sound;
    // Query and fragment are cut first, so "a.png?x.mp3" is judged by "png".
    QString path = name.section(u'?', 0, 0).section(u'#', 0, 0);
    const QString suffix = path.section(u'.', -1).toLower();
    // Without a dot, section would return the whole path as the suffix, so such names are Other. A
    // dot only in a directory, as in "dir.d/file", gives the suffix "d/file" and also ends as
    // Other.
    if (!path.contains(u'.'))
        return HtmlMedia::Kind::Other;
    if (pictures.contains(suffix))
        return HtmlMedia::Kind::Picture;
    if (sounds.contains(suffix))
        return HtmlMedia::Kind::Sound;
    return HtmlMedia::Kind::Other;
}

// Lists the pictures, sounds and links to sounds in an HTML fragment, each with its span as start
// and end indices into html. An element's span runs to its end tag when there is one, and scanning
// resumes after it, so <source> tags inside an audio, video or object are not listed separately.
QVector<HtmlMedia> htmlMedia(const QString &html)
{
    QVector<HtmlMedia> found;
    // Once an end tag is missing, it is missing after every later place too: a fragment of
    // many unclosed links is read in one pass.
    QHash<QString, qsizetype> noEndFrom;
    // Each pass starts at the next '<' from i, which is either the end of the last kept element or
    // just past the last tag.
    for (qsizetype i = html.indexOf(u'<'); i >= 0 && i < html.size(); i = html.indexOf(u'<', i)) {
        const qsizetype close = html.indexOf(u'>', i + 1);
        // A '<' with no '>' after it ends the scan, since no later '<' could be closed either.
        if (close < 0)
            break;
        const QStringView tag = QStringView(html).mid(i + 1, close - i - 1);
        qsizetype nameEnd = 0;
        while (nameEnd < tag.size() && tag.at(nameEnd).isLetterOrNumber())
            ++nameEnd;
        const QString name = tag.left(nameEnd).toString().toLower();
        const QStringView rest = tag.mid(nameEnd);
        // The span defaults to the tag itself; through widens it to the end tag.
        HtmlMedia media;
        media.start = i;
        media.end = close + 1;
        // The end tag of a link or a sound, which the element reaches to.
        const auto through = [&](QLatin1StringView endTag) {
            const QString key = endTag;
            // noEndFrom holds, for each end tag, the first position from which that tag is known
            // to be absent. The default html.size()+1 means never, so the first search always
            // runs. Example: "<a href=x.mp3>one" with no "</a>" stores close+1, and every later
            // <a> skips the search.
            if (close + 1 >= noEndFrom.value(key, html.size() + 1))
                return close + 1;
            const qsizetype end = html.indexOf(endTag, close + 1, Qt::CaseInsensitive);
            // If the end tag is absent, the element covers only its opening tag.
            if (end < 0)
                noEndFrom.insert(key, close + 1);
            return end < 0 ? close + 1 : end + endTag.size();
        };
        // Cleared for tags that are not media and for links whose target is not a sound.
        bool wanted = true;
        if (name == QLatin1String("img")) {
            media.kind = HtmlMedia::Kind::Picture;
            media.source = attributeOf(rest, QLatin1StringView("src"));
            media.alt = attributeOf(rest, QLatin1StringView("alt"));
        } else if (name == QLatin1String("audio")) {
            media.kind = HtmlMedia::Kind::Sound;
            media.source = attributeOf(rest, QLatin1StringView("src"));
            media.end = through(QLatin1StringView("</audio>"));
            // Without its own src, the audio takes the first non-empty source found inside it, by
            // running this function on the inner text. With no end tag, that text is empty.
            if (media.source.isEmpty()) {
                const QString inner = html.mid(close + 1, media.end - close - 1);
                // Positions in these inner results are relative to inner; only their source is
                // used.
                for (const HtmlMedia &source : htmlMedia(inner))
                    if (!source.source.isEmpty()) {
                        media.source = source.source;
                        break;
                    }
            }
        } else if (name == QLatin1String("source")) {
            // Stands for the <audio> or <video> around it, read above; alone, a sound's source.
            media.kind = HtmlMedia::Kind::Sound;
            media.source = attributeOf(rest, QLatin1StringView("src"));
        } else if (name == QLatin1String("object") || name == QLatin1String("embed")) {
            media.source =
                attributeOf(rest, QLatin1StringView(name == QLatin1String("object") ? "data" : "src"));
            // A type starting "image/" or "audio/" decides before the file's extension does.
            media.kind = mediaKindOf(media.source, attributeOf(rest, QLatin1StringView("type")));
            if (name == QLatin1String("object"))
                media.end = through(QLatin1StringView("</object>"));
        } else if (name == QLatin1String("video")) {
            // No source is read for a video. It is listed as Other, and its span covers its
            // content up to </video>.
            media.kind = HtmlMedia::Kind::Other;
            media.end = through(QLatin1StringView("</video>"));
        } else if (name == QLatin1String("a")) {
            media.source = attributeOf(rest, QLatin1StringView("href"));
            media.kind = HtmlMedia::Kind::Sound;
            media.end = through(QLatin1StringView("</a>"));
            // The link is classed by href and type and kept only as Sound. through still runs for
            // a skipped link, but its end position is then unused.
            wanted = mediaKindOf(media.source, attributeOf(rest, QLatin1StringView("type"))) ==
                     HtmlMedia::Kind::Sound;
        } else {
            wanted = false;
        }
        if (wanted) {
            found.append(media);
            // The content of a kept element is skipped: the next '<' is searched from its end.
            i = media.end;
        } else {
            // For other tags only the tag itself is passed, so media nested in, for example, a div
            // are still found.
            i = close + 1;
        }
    }
    return found;
}

// Makes spaces and tabs survive HTML rendering, which would collapse them. Each tab becomes a
// no-break space. A space becomes one when it is at the start or end of the text, follows a space,
// tab or line break, or comes before a line break. Example: "a  b" gives 'a', ' ', a no-break
// space, 'b'.
QString withKeptSpaces(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\t') {
            out += QChar(u'\u00A0');
            continue;
        }
        // Neighbours are read from the input, not from out, so in a run of spaces after a visible
        // character only the first stays ordinary.
        const bool collapses = i == 0 || text.at(i - 1) == u' ' || text.at(i - 1) == u'\t' ||
                               text.at(i - 1) == u'\n' || i + 1 == text.size() || text.at(i + 1) == u'\n' ||
                               text.at(i + 1) == u'\r';
        out += c == u' ' && collapses ? QChar(u'\u00A0') : c;
    }
    return out;
}

// Turns plain text into an HTML fragment that shows the same characters, spaces and line breaks:
// "a < b\r\nc" becomes "a &lt; b<br>c".
QString plainTextToHtml(const QString &text)
{
    QString html = withKeptSpaces(text).toHtmlEscaped();
    // This replacement comes after escaping, so the '&' of "&nbsp;" is not itself escaped.
    html.replace(QChar(u'\u00A0'), QLatin1String("&nbsp;"));
    // CRLF is replaced before a lone '\n', which would otherwise leave its '\r' behind. A lone
    // '\r' stays as it is.
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    html.replace(u'\n', QLatin1String("<br>"));
    return html;
}

} // namespace quorbel
