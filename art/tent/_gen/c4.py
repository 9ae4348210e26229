# Prize plants, second batch: hanging baskets, the wall plaque, shelf and floor prizes, all in the
# lilac moonlight pot with the gold star band.
import os,sys,math; sys.path.insert(0,os.path.dirname(os.path.abspath(__file__))); from pl import *
from c3 import prizepot, sc

def hangpot(body_above, body_below, drop=150, s=0.85, l=-34, r=34, h=92):
    """A prize pot on three cords from a ring at (0, 0): body_above grows from the soil (pot space),
    body_below trails over the rim and is drawn in front of the pot."""
    return (f'<use href="part:tent-hanger" data-l="{l}" data-r="{r}" data-h="{h}"/>\n'
            f'<g transform="translate(0 {drop}) scale({s})">{body_above}</g>\n'
            f'<g transform="translate(0 {drop}) scale({s})">{prizepot()}{body_below}</g>\n')

def trail(d,w=4):
    return f'<path d="{d}" fill="none" stroke="{{ink}}" stroke-width="{w+5}"/><path d="{d}" fill="none" stroke="{{leaf-shade}}" stroke-width="{w}"/>'
def oval(x,y,rot,s,fill="leaf",shade="leaf-shade",light="leaf-light"):
    return (f'<g transform="translate({x:.0f} {y:.0f}) rotate({rot:.0f}) scale({s})"><path d="M0 0C-9 -6 -10 -22 0 -30C10 -22 9 -6 0 0Z" fill="{{{fill}}}" stroke="{{ink}}" stroke-width="3"/>'
            f'<path d="M0 0C6 -8 6 -22 0 -30C10 -22 9 -6 0 0Z" fill="{{{shade}}}"/><path d="M0 -4V-24" stroke="{{{light}}}" stroke-width="2"/></g>')

# 4000 hanging fuchsia: trailing stems hung with two-tone dancing flowers (rose sepals, lilac skirts)
def fuchsia(x,y,rot=0,s=1):
    return (f'<g transform="translate({x:.0f} {y:.0f}) rotate({rot}) scale({s})">'
            '<path d="M0 -8V0" stroke="{ink}" stroke-width="3"/>'
            '<path d="M0 0C-4 6 -4 10 0 14C4 10 4 6 0 0Z" fill="{rose}" stroke="{ink}" stroke-width="2.5"/>'
            '<path d="M-1 12C-14 12 -22 20 -24 28C-14 24 -8 20 -2 16ZM1 12C14 12 22 20 24 28C14 24 8 20 2 16Z" fill="{rose}" stroke="{ink}" stroke-width="2.5"/>'
            '<path d="M-10 16C-12 26 -8 34 0 36C8 34 12 26 10 16C4 13 -4 13 -10 16Z" fill="{lilac}" stroke="{ink}" stroke-width="2.5"/>'
            '<path d="M4 16C8 22 8 30 4 34C8 32 11 26 10 18Z" fill="{lilac-shade}"/>'
            '<path d="M-2 36V48M2 36L5 46M-5 35L-8 44" stroke="{rose-shade}" stroke-width="2"/><circle cx="-2" cy="49" r="2.5" fill="{gold}"/><circle cx="5" cy="47" r="2" fill="{gold}"/></g>')
above=''.join(oval(x,y,r,0.9) for x,y,r in ((-26,-60,-50),(24,-60,48),(-8,-64,-15),(10,-64,20)))
below=''
for sx,L in ((-1,1.0),(1,0.9),(-0.4,1.2),(0.5,1.1)):
    d=f'M{sx*20:.0f} -60C{sx*56:.0f} -66 {sx*62:.0f} -20 {sx*54:.0f} {40*L:.0f}'
    below+=trail(d,3)
    for t,rr in ((0.35,30),(0.7,-40)):
        below+=oval(sx*(40+t*14),-50+t*80*L,rr*sx,0.55)
    below+=fuchsia(sx*54,40*L+4,0,0.95)
below+=fuchsia(-44,-10,12,0.8)+fuchsia(46,-4,-10,0.8)
W('4000.svg',hsvg("Hanging fuchsia: trailing stems hung with two-tone rose and lilac dancing flowers, in a corded lilac prize pot.","-80 -10 160 270",hangpot(above,below)))

# 4010 lipstick plant: glossy paired leaves down long trailing stems, red flowers from dark tubes
def lipstick(x,y,rot):
    return (f'<g transform="translate({x:.0f} {y:.0f}) rotate({rot})">'
            '<path d="M0 0C-6 -6 -6 -18 0 -24C6 -18 6 -6 0 0Z" fill="{wood-shade}" stroke="{ink}" stroke-width="2.5"/>'
            '<path d="M-4 -20C-6 -34 -4 -44 2 -50C6 -44 6 -32 4 -20Z" fill="{rose-shade}" stroke="{ink}" stroke-width="2.5"/>'
            '<path d="M0 -44C2 -40 2 -32 1 -26" stroke="{rose-light}" stroke-width="2"/></g>')
above=''.join(oval(x,y,r,0.8) for x,y,r in ((-22,-62,-40),(20,-62,40),(0,-64,0)))
below=''
for sx,L in ((-1,1.25),(1,1.1),(-0.35,1.5),(0.4,1.35)):
    x1=sx*58; y1=int(80*L)
    d=f'M{sx*24:.0f} -58C{sx*54:.0f} -60 {x1:.0f} -20 {x1:.0f} {y1}'
    below+=trail(d,3)
    for k in range(4):
        t=0.25+k*0.22; yy=-40+t*(y1+40); xx=sx*(40+14*t)
        below+=oval(xx-6,yy,60,0.55)+oval(xx+6,yy,-60,0.55)
    below+=lipstick(x1,y1+4,180)+lipstick(x1-sx*10,y1-40,150*sx)
W('4010.svg',hsvg("Lipstick plant basket: long trailing stems of glossy paired leaves tipped with red flowers pushing out of dark tubes, in a corded lilac prize pot.","-80 -10 160 330",hangpot(above,below)))

# 4030 trailing nasturtium: round shield leaves with veins from the middle, gold and red spurred flowers
def nleaf(x,y,r):
    return (f'<g transform="translate({x:.0f} {y:.0f})"><circle r="{r}" fill="{{leaf-light}}" stroke="{{ink}}" stroke-width="3"/>'
            f'<path d="M{r*0.2:.0f} {r*0.9:.0f}A{r} {r} 0 0 0 {r*0.95:.0f} {-r*0.2:.0f}A{r*0.8:.0f} {r*0.8:.0f} 0 0 1 {r*0.2:.0f} {r*0.9:.0f}Z" fill="{{leaf}}"/>'
            + ''.join(f'<path d="M0 0L{r*0.8*math.cos(a):.1f} {r*0.8*math.sin(a):.1f}" stroke="{{leaf}}" stroke-width="1.6"/>' for a in [i*math.pi/4 for i in range(8)])
            + '<circle r="2.5" fill="{leaf-shade}"/></g>')
def nflower(x,y,c,rot=0,s=1):
    pet=''.join(f'<ellipse cx="0" cy="-10" rx="8" ry="10" transform="rotate({a})" fill="{{{c}}}" stroke="{{ink}}" stroke-width="2.5"/>' for a in (0,72,144,216,288))
    return (f'<g transform="translate({x:.0f} {y:.0f}) rotate({rot}) scale({s})"><path d="M6 -4C18 -8 26 -16 28 -24" fill="none" stroke="{{ink}}" stroke-width="7"/><path d="M6 -4C18 -8 26 -16 28 -24" fill="none" stroke="{{{c}}}" stroke-width="3"/>{pet}'
            '<path d="M0 -3L0 -14M-3 -2L-9 -8M3 -2L9 -8" stroke="{rose-shade}" stroke-width="1.8"/><circle r="4" fill="{gold-light}" stroke="{ink}" stroke-width="2"/></g>')
above=nleaf(-20,-80,16)+nleaf(16,-86,18)+nleaf(-2,-96,14)+nflower(4,-112,"gold",0,0.8)
below=''
for sx,L in ((-0.75,1.1),(1,1.0),(-0.3,1.35),(0.45,1.25)):  # the left side kept short of the staghorn plaque
    x1=sx*60; y1=int(70*L)
    below+=trail(f'M{sx*22:.0f} -58C{sx*60:.0f} -60 {x1:.0f} -10 {x1:.0f} {y1}',3)
    below+=nleaf(x1+sx*6,y1-54,13)+nleaf(x1-sx*4,y1-14,12)
    below+=nflower(x1,y1+8,"rose-shade" if sx<0 else "gold",20*sx,0.8)
below+=nflower(-34,-30,"gold",-20,0.75)+nflower(44,-20,"rose-shade",10,0.75)
W('4030.svg',hsvg("Trailing nasturtium: round shield-shaped leaves and gold and scarlet spurred flowers tumbling over a corded lilac prize pot.","-80 -10 160 270",hangpot(above,below)))

# 4150 moth orchid: wide flat leaves, an arching spike of white-and-pink moth flowers on a stake
def moth(x,y,s=1):
    return (f'<g transform="translate({x:.0f} {y:.0f}) scale({s})">'
            '<ellipse cx="-12" cy="-4" rx="13" ry="11" fill="{paper-light}" stroke="{ink}" stroke-width="2.5"/><ellipse cx="12" cy="-4" rx="13" ry="11" fill="{paper-light}" stroke="{ink}" stroke-width="2.5"/>'
            '<path d="M0 -4L-4 -20C-4 -24 4 -24 4 -20Z M0 0L-10 14C-8 18 -4 16 0 8C4 16 8 18 10 14Z" fill="{paper-light}" stroke="{ink}" stroke-width="2.5"/>'
            '<path d="M16 -10C22 -6 22 2 16 4" fill="none" stroke="{rose-light}" stroke-width="3"/>'
            '<path d="M-5 0C-5 8 5 8 5 0C4 -4 -4 -4 -5 0Z" fill="{rose}" stroke="{ink}" stroke-width="2"/><circle cx="0" cy="-4" r="2.5" fill="{gold}"/></g>')
b=('<path d="M-4 -62C-30 -64 -52 -74 -58 -84C-40 -86 -16 -78 -2 -66Z" fill="{leaf}" stroke="{ink}" stroke-width="3.5"/>'
   '<path d="M4 -62C30 -64 52 -72 58 -80C40 -86 16 -80 2 -66Z" fill="{leaf-shade}" stroke="{ink}" stroke-width="3.5"/>'
   '<path d="M-6 -64C-20 -70 -28 -84 -26 -92C-12 -88 -4 -76 0 -66Z" fill="{leaf}" stroke="{ink}" stroke-width="3.5"/>'
   '<path d="M-40 -76C-30 -74 -20 -72 -10 -68" stroke="{leaf-light}" stroke-width="2.5"/>'
   '<path d="M-10 -62V-168" stroke="{wood-shade}" stroke-width="3"/>')
b+=stem("M2 -64C0 -110 -6 -150 10 -170C26 -184 44 -176 52 -160",2.5)
b+=moth(-2,-124,0.9)+moth(8,-154,1.0)+moth(32,-172,0.95)+moth(52,-150,0.8)+'<circle cx="58" cy="-136" r="5" fill="{rose-light}" stroke="{ink}" stroke-width="2"/>'
b+=prizepot()
W('4150.svg',svg("Moth orchid: wide flat leaves and an arching spike of white moth-winged flowers with rose lips, tied to a stake in a lilac prize pot.","-44 -152 100 160",sc(0.78,b),0.3))

# 4200 staghorn fern on a lilac plaque with gold stars, hung from a nail
b=('<circle cx="0" cy="0" r="5" fill="{wood-shade}" stroke="{ink}" stroke-width="2.5"/><path d="M0 2L-40 26M0 2L40 26" stroke="{ink}" stroke-width="2.5"/>'
   '<path d="M-56 24H56C60 24 62 26 62 30V136C62 140 60 142 56 142H-56C-60 142 -62 140 -62 136V30C-62 26 -60 24 -56 24Z" fill="{lilac}" stroke="{ink}" stroke-width="4"/>'
   '<path d="M48 28H56C60 28 60 30 60 34V134C60 138 58 140 54 140H48Z" fill="{lilac-shade}"/><path d="M-50 34V80" stroke="{lilac-light}" stroke-width="4"/>'
   + ''.join(f'<use href="part:tent-star" transform="translate({x} {y}) scale(0.45)"/>' for x,y in ((-48,34),(48,34),(-48,130),(48,130))))
# antler fronds fork out and droop; the brown shield frond clasps the plaque over their bases
def antler(rot,L,s=1):
    d=f'M0 0C-6 {-L*0.4:.0f} -10 {-L*0.7:.0f} -4 {-L:.0f}'
    return (f'<g transform="translate(0 78) rotate({rot}) scale({s})"><path d="M-8 0C-14 -30 -20 -56 -16 -74L-26 -100L-12 -88L-10 -108L0 -84L10 -100L8 -70C12 -50 10 -24 8 0Z" fill="{{leaf}}" stroke="{{ink}}" stroke-width="3.5"/>'
            '<path d="M2 -4C6 -30 8 -56 4 -76L8 -70C12 -50 10 -24 8 0Z" fill="{leaf-shade}"/><path d="M-4 -10C-8 -34 -10 -54 -8 -70" fill="none" stroke="{leaf-light}" stroke-width="2.5"/></g>')
b+=antler(-160,100,0.8)+antler(150,100,0.75)+antler(-60,90,0.8)+antler(62,90,0.8)+antler(-105,90,0.8)+antler(110,90,0.75)
b+='<g transform="translate(0 96) scale(0.7) translate(0 -96)"><path d="M-30 100C-40 70 -20 50 0 52C20 50 40 70 30 100C20 112 -20 112 -30 100Z" fill="{wood}" stroke="{ink}" stroke-width="3.5"/><path d="M-20 70C-10 62 10 62 20 70M-24 88C-10 80 10 80 24 88" fill="none" stroke="{wood-shade}" stroke-width="2.5"/>'
b+='<path d="M-26 96C-16 104 16 104 26 96C20 112 -20 112 -26 96Z" fill="{wood-shade}" stroke="{ink}" stroke-width="3"/></g>'
W('4200.svg',hsvg("Staghorn fern plaque: a staghorn fern with antler-forked fronds and a brown shield frond, mounted on a lilac plaque with gold stars and hung from a nail.","-90 -10 180 200",b))
