// The fixed part of the PostScript picture, written between the definitions
// computed for the network and the node definitions: it draws the title and
// the file name, then defines the procedures that draw lines, arrowheads and
// node shapes, and vxfit, which narrows the mapping when a mark would cross
// the picture's rectangle.
#include "files/export_internal.h"

// The names the generated part defines before this text runs: vxdotitle,
// vxtitle, vxdofilename, vxfilename, vxcolarray, nodeshape, vxfontsize,
// vxlinebase, vxdoarrows, vxlinecolour, vxlinepal, vxlinecols, vxwidth,
// vxheight, vxleft, vxbottom, vxfitrect, vxtx, vxty, vxscalex, vxscaley,
// nodeshow.  Marks (node shapes and labels, arrowheads, line widths) are drawn
// at print size times vxmark, which vxfit lowers only when the marks cannot
// fit the rectangle otherwise.
const char* const ps_prologue = R"PS(% Procedures of the picture
/vxmark 1 def
/vxloop vxfontsize 2.5 mul def
/vxfl vxfitrect 0 get def /vxfb vxfitrect 1 get def
/vxfr vxfitrect 2 get def /vxft vxfitrect 3 get def
1 setlinejoin
/vxclamp {3 1 roll max min} def
/vxinkbox {gsave newpath 0 0 moveto false charpath flattenpath pathbbox grestore} def
/vxputtext {gsave 3 1 roll translate dup scale 0 0 moveto show grestore} def

% The title centred at the top and the file name at the bottom left, made
% smaller when they would not fit the rectangle
vxdotitle {vxtitle length 0 gt {
  vxtitle vxinkbox /vxky1 exch def /vxkx1 exch def /vxky0 exch def /vxkx0 exch def
  /vxkup vxfontsize vxky1 max def
  1 vxfr vxfl sub vxkx1 vxkx0 sub 0.001 max div min
  vxft vxfb sub vxkup vxky0 0 min sub 0.001 max div min /vxk exch def
  vxtitle
  vxleft vxwidth vxtitle stringwidth pop vxk mul sub 2 div add
  vxfl vxkx0 vxk mul sub vxfr vxkx1 vxk mul sub vxclamp
  vxbottom vxheight add vxkup vxk mul sub vxft vxky1 vxk mul sub min
  vxfb vxky0 vxk mul sub max
  vxk vxputtext
} if} if
vxdofilename {vxfilename length 0 gt {
  vxfilename vxinkbox /vxky1 exch def /vxkx1 exch def /vxky0 exch def /vxkx0 exch def
  1 vxfr vxfl sub vxkx1 vxkx0 sub 0.001 max div min
  vxft vxfb sub vxky1 vxky0 sub 0.001 max div min /vxk exch def
  vxfilename
  vxleft vxfl vxkx0 vxk mul sub vxfr vxkx1 vxk mul sub vxclamp
  vxbottom vxfb vxky0 vxk mul sub vxft vxky1 vxk mul sub vxclamp
  vxk vxputtext
} if} if

/vxsetcol {vxcolarray exch get aload pop setrgbcolor} def
/vxtrans {vxty sub vxscaley mul vxbottom add exch vxtx sub vxscalex mul vxleft add exch} def

/arrowdict 14 dict def
arrowdict begin /mtrx matrix def end
/arrowhead {
  arrowdict begin
  /tipy exch def /tipx exch def /taily exch def /tailx exch def
  /dx tipx tailx sub def /dy tipy taily sub def
  /angle dx 0 eq dy 0 eq and {0} {dy dx atan} ifelse def
  mtrx currentmatrix pop
  tipx tipy translate angle rotate vxmark dup scale
  newpath 0 0 moveto -5 2 lineto -5 -2 lineto closepath fill
  mtrx setmatrix
  end
} def

/wherehit {
  /vxwl exch def /vxwy2 exch def /vxwx2 exch def /vxwy1 exch def /vxwx1 exch def
  vxwx1 vxwx2 eq {8000} {vxwy2 vxwy1 sub vxwl vxwx1 sub mul vxwx2 vxwx1 sub div vxwy1 add} ifelse
} def
/getwidth {pop stringwidth pop} def
/getheight {pop vxfontsize} def
/arrowpoint {
  2 copy getwidth 0.5 mul 3 add vxmark mul /vxpw exch def
  exch pop getheight 0.5 mul 3 add vxmark mul /vxph exch def
  /vxpny exch def /vxpnx exch def pop pop /vxpoy exch def /vxpox exch def
  /vxpxb vxpox vxpnx gt {vxpnx vxpw add} {vxpnx vxpw sub} ifelse def
  /vxpyb vxpoy vxpny gt {vxpny vxph add} {vxpny vxph sub} ifelse def
  /vxpy vxpox vxpoy vxpnx vxpny vxpxb wherehit def
  vxpy vxpny vxph sub ge vxpy vxpny vxph add le and
  {vxpxb vxpy} {vxpoy vxpox vxpny vxpnx vxpyb wherehit vxpyb} ifelse
} def
% No arrowhead where tail and tip meet: the line has no direction there.
/vxarrow {
  /vxant exch def /vxans exch def vxtrans /vxany exch def /vxanx exch def
  pop pop vxtrans /vxaoy exch def /vxaox exch def
  vxaox vxanx ne vxaoy vxany ne or {
    vxaox vxaoy vxaox vxaoy () /vxno vxanx vxany vxans vxant arrowpoint arrowhead
  } if
} def

% Line width, or with coloured lines the colour of strength lw at the base width
/vxlinestyle {
  vxlinecolour
  {vxlinecols exch abs 1 max 10 min cvi 1 sub get vxlinepal exch get aload pop setrgbcolor vxlinebase}
  {abs vxlinebase mul} ifelse
  vxmark mul setlinewidth
} def
/vxline {
  /vxlw exch def /vxnt exch def /vxns exch def /vxny exch def /vxnx exch def
  /vxot exch def /vxos exch def /vxoy exch def /vxox exch def
  gsave vxlw vxlinestyle newpath
  vxox vxnx eq vxoy vxny eq and {
    vxox vxoy vxtrans moveto
    vxox vxloop sub vxoy vxloop 2 div add vxtrans
    vxox vxloop add vxoy vxloop 2 div add vxtrans
    vxox vxoy vxtrans curveto stroke
  } {
    vxox vxoy vxtrans moveto vxnx vxny vxtrans lineto stroke
    vxdoarrows {vxox vxoy vxos vxot vxnx vxny vxns vxnt vxarrow} if
  } ifelse
  grestore
} def
/vxcurve {
  /vxq2y exch def /vxq2x exch def /vxq1y exch def /vxq1x exch def /vxlw exch def
  /vxnt exch def /vxns exch def /vxny exch def /vxnx exch def
  /vxot exch def /vxos exch def /vxoy exch def /vxox exch def
  gsave vxlw vxlinestyle newpath
  vxox vxoy vxtrans moveto
  vxq1x vxq1y vxtrans vxq2x vxq2y vxtrans vxnx vxny vxtrans curveto stroke
  vxdoarrows {vxq2x vxq2y () /vxno vxnx vxny vxns vxnt vxarrow} if
  grestore
} def

% Node shapes, drawn about the node's place with marks at print size
/vxnodebegin {
  /vxlab exch def vxtrans gsave translate vxmark dup scale
  /zunx vxlab stringwidth pop def /zuny vxfontsize def
  /bx zunx 2 div 3 add def /by zuny 2 div 3 add def
} def
/vxrect {newpath bx neg by neg moveto bx by neg lineto bx by lineto bx neg by lineto closepath} def
/vxwhite {gsave 1 setgray fill grestore} def
/vxlabel {zunx 2 div neg exch moveto vxlab show grestore} def
/Shapelessshow {vxnodebegin vxrect vxwhite newpath zuny 2 div neg vxlabel} def
/Boxshow {vxnodebegin vxrect vxwhite stroke zuny 3 div neg vxlabel} def
/Ellipseshow {
  vxnodebegin newpath
  matrix currentmatrix zunx zuny div 0.001 max 1 scale 0 0 zuny 1.5 div 0 360 arc closepath setmatrix
  vxwhite stroke zuny 3 div neg vxlabel
} def
/Diamondshow {
  vxnodebegin newpath
  zunx neg 0 moveto 0 zuny lineto zunx 0 lineto 0 zuny neg lineto closepath
  vxwhite stroke zuny 3 div neg vxlabel
} def

% The fit: every mark has a place (X, Y) and how far its ink reaches to
% either side in print size; vxfit finds the largest scales, at most those
% given above, and the offsets nearest the given ones that keep all inside.
/vxfitbegin {
  dup array /vxmux exch def dup array /vxmlx exch def dup array /vxmhx exch def
  dup array /vxmuy exch def dup array /vxmly exch def array /vxmhy exch def
  /vxmn 0 def
} def
/vxaddmark {
  vxmhy vxmn 3 -1 roll put vxmly vxmn 3 -1 roll put
  vxmhx vxmn 3 -1 roll put vxmlx vxmn 3 -1 roll put
  vxmuy vxmn 3 -1 roll put vxmux vxmn 3 -1 roll put
  /vxmn vxmn 1 add def
} def
/vxfitpoint {dup dup dup vxaddmark} def
/vxfitnode {
  /vxfa exch def /vxfh exch def
  nodeshape /vxfs exch def pop
  /vxflab exch def
  /vxfw vxflab stringwidth pop def
  /vxfly vxfontsize 3 div neg def
  vxfs /Shapeless eq {/vxex vxfw 2 div 3 add def /vxey vxfontsize 2 div 3 add def
    /vxfly vxfontsize 2 div neg def} if
  vxfs /Box eq {/vxex vxfw 2 div 3.5 add def /vxey vxfontsize 2 div 3.5 add def} if
  vxfs /Ellipse eq {/vxex vxfw 1.5 div 0.5 add def /vxey vxfontsize 1.5 div 0.5 add def} if
  vxfs /Diamond eq {/vxex vxfw 0.5 add def /vxey vxfontsize 0.5 add def} if
  vxfa 0 ne {
    /vxex vxex vxfw 2 div 8.4 add max def /vxey vxey vxfontsize 2 div 8.4 add max def
  } if
  /vxex vxex vxfh max def /vxey vxey vxfh max def
  vxex vxex vxey vxey
  vxflab length 0 gt {
    vxflab vxinkbox /vxky1 exch def /vxkx1 exch def /vxky0 exch def /vxkx0 exch def
    vxfly vxky1 add max 4 1 roll vxfly vxky0 add neg max 4 1 roll
    vxfw 2 div neg vxkx1 add max 4 1 roll vxfw 2 div neg vxkx0 add neg max 4 1 roll
  } if
  vxaddmark
} def
% The marks of one axis that can decide the fit for some mark scale from 0
% to 1 and scale from s0/2 to s0 (every other lies behind one of them there):
% u lo hi s0 -> u lo hi.
/vxprune {
  /vxrs2 exch def /vxrs1 vxrs2 2 div def /vxrh exch def /vxrl exch def /vxru exch def
  /vxrlo -1e30 def /vxrhi -1e30 def
  vxru {
    /vxr exch def
    vxr 0 ge {vxrs2} {vxrs1} ifelse vxr mul neg vxrlo max /vxrlo exch def
    vxr 0 ge {vxrs1} {vxrs2} ifelse vxr mul vxrhi max /vxrhi exch def
  } forall
  /vxrkeep {
    /vxi exch def /vxr vxru vxi get def
    vxrl vxi get vxr 0 ge {vxrs1} {vxrs2} ifelse vxr mul sub vxrlo ge
    vxrh vxi get vxr 0 ge {vxrs2} {vxrs1} ifelse vxr mul add vxrhi ge or
  } def
  /vxrn 0 def
  0 1 vxru length 1 sub {vxrkeep {/vxrn vxrn 1 add def} if} for
  vxrn array vxrn array vxrn array /vxrn 0 def
  0 1 vxru length 1 sub {
    dup vxrkeep {
      /vxi exch def
      3 copy vxrh vxi get vxrn exch put vxrl vxi get vxrn exch put vxru vxi get vxrn exch put
      /vxrn vxrn 1 add def
    } {pop} ifelse
  } for
} def
/vxspan {
  /vxsf exch def /vxss exch def /vxsh exch def /vxsl exch def /vxsu exch def
  -1e30 -1e30
  0 1 vxsu length 1 sub {
    /vxi exch def
    exch vxsl vxi get vxsf mul vxsu vxi get vxss mul sub max
    exch vxsh vxi get vxsf mul vxsu vxi get vxss mul add max
  } for
} def
/vxaxismark {
  /vxaw exch def /vxas exch def /vxah exch def /vxal exch def /vxau exch def
  vxau vxal vxah vxas 2 div 1 vxspan add vxaw le {1} {
    /vxflo 0 def /vxfhi 1 def
    30 {
      /vxfm vxflo vxfhi add 2 div def
      vxau vxal vxah vxas 2 div vxfm vxspan add vxaw le {/vxflo vxfm def} {/vxfhi vxfm def} ifelse
    } repeat
    vxflo
  } ifelse
} def
/vxaxisscale {
  /vxbw exch def /vxbf exch def /vxbs exch def /vxbh exch def /vxbl exch def /vxbu exch def
  vxbu vxbl vxbh vxbs vxbf vxspan add vxbw le {vxbs} {
    /vxslo vxbs 2 div def /vxshi vxbs def
    30 {
      /vxsm vxslo vxshi add 2 div def
      vxbu vxbl vxbh vxsm vxbf vxspan add vxbw le {/vxslo vxsm def} {/vxshi vxsm def} ifelse
    } repeat
    vxslo
  } ifelse
} def
/vxaxisoffset {
  /vxchi exch def /vxclo exch def /vxc0 exch def
  vxspan vxchi exch sub exch vxclo add exch vxc0 3 1 roll vxclamp
} def
/vxfit {
  vxmux vxmlx vxmhx vxscalex vxprune /vxmhx exch def /vxmlx exch def /vxmux exch def
  vxmuy vxmly vxmhy vxscaley vxprune /vxmhy exch def /vxmly exch def /vxmuy exch def
  vxmux vxmlx vxmhx vxscalex vxfr vxfl sub vxaxismark
  vxmuy vxmly vxmhy vxscaley vxft vxfb sub vxaxismark min /vxmark exch def
  vxmux vxmlx vxmhx vxscalex vxmark vxfr vxfl sub vxaxisscale /vxsx exch def
  vxmuy vxmly vxmhy vxscaley vxmark vxft vxfb sub vxaxisscale /vxsy exch def
  /vxcx0 vxleft vxsx vxtx mul sub def /vxcy0 vxbottom vxsy vxty mul sub def
  vxmux vxmlx vxmhx vxsx vxmark vxcx0 vxfl vxfr vxaxisoffset /vxcx exch def
  vxmuy vxmly vxmhy vxsy vxmark vxcy0 vxfb vxft vxaxisoffset /vxcy exch def
  vxsx vxscalex ne vxcx vxcx0 ne or {/vxtx vxleft vxcx sub vxsx div def /vxscalex vxsx def} if
  vxsy vxscaley ne vxcy vxcy0 ne or {/vxty vxbottom vxcy sub vxsy div def /vxscaley vxsy def} if
} def

)PS";
