# Pots prizes that are not plants: terrarium, lamps, music box, globes, geode, telescope.
import os,sys,math; sys.path.insert(0,os.path.dirname(os.path.abspath(__file__))); from pl import *
from c3 import prizepot, sc

def star(x,y,s=0.5): return f'<use href="part:tent-star" transform="translate({x} {y}) scale({s})"/>'
def glass(d,extra=''):
    return (f'<path d="{d}" fill="{{teal-light}}" fill-opacity="0.35" stroke="{{ink}}" stroke-width="3.5"/>{extra}')

# 4002 moss terrarium globe
b=('<path d="M0 0V40" stroke="{ink}" stroke-width="3"/><circle r="6" fill="none" stroke="{ink}" stroke-width="3"/>'
   '<path d="M-12 40H12V50H-12Z" fill="{gold}" stroke="{ink}" stroke-width="3"/>'
   '<circle cx="0" cy="104" r="56" fill="{teal-light}" fill-opacity="0.3"/>'
   '<path d="M-52 118C-40 100 -20 96 0 100C20 96 40 100 52 118C44 146 20 160 0 160C-20 160 -44 146 -52 118Z" fill="{wood}"/>'
   '<path d="M-50 114C-36 96 -16 92 0 98C18 92 38 96 50 114C40 122 -40 122 -50 114Z" fill="{leaf}" stroke="{leaf-shade}" stroke-width="3"/>'
   '<path d="M-40 112c4 -6 10 -6 14 0M-10 104c4 -6 10 -6 14 0M20 108c4 -6 10 -6 14 0" fill="none" stroke="{leaf-light}" stroke-width="3"/>'
   '<g fill="{paper-shade}" stroke="{ink}" stroke-width="2"><ellipse cx="-22" cy="130" rx="8" ry="5"/><ellipse cx="12" cy="138" rx="6" ry="4"/></g>')
b+=stem("M-6 100C-8 84 -12 72 -20 62",2.5)+''.join(f'<path transform="translate({-6-k*3:.0f} {96-k*8}) rotate({sg*70-20})" d="M0 0C-3 -6 -3 -12 0 -16C3 -12 3 -6 0 0Z" fill="{{leaf}}" stroke="{{ink}}" stroke-width="1.5"/>' for k in range(5) for sg in (-1,1))
b+=('<path d="M22 100V86" stroke="{paper-light}" stroke-width="4"/><path d="M14 88C14 78 30 78 30 88Z" fill="{rose}" stroke="{ink}" stroke-width="2.5"/><circle cx="20" cy="84" r="1.8" fill="{paper-light}"/>'
    '<circle cx="0" cy="104" r="56" fill="none" stroke="{ink}" stroke-width="4"/>'
    '<path d="M-34 72C-26 62 -16 56 -6 54" fill="none" stroke="{paper-light}" stroke-width="5"/><path d="M38 130C32 142 22 150 12 154" fill="none" stroke="{teal}" stroke-width="3" opacity="0.6"/>'
    +star(-30,150,0.4)+star(34,72,0.35))
W('4002.svg',hsvg("Moss terrarium globe: a hanging glass ball holding a mossy hill, a tiny fern, pebbles and a red toadstool, gold stars on its glass.","-62 -10 124 174",b))

# 4043 glowcap floor lamp: a tall toadstool whose glowing cap is the shade, baby glowcaps at its foot
b=('<circle cx="0" cy="-190" r="100" fill="{gold-light}" opacity="0.25"/><circle cx="0" cy="-190" r="70" fill="{gold-light}" opacity="0.3"/>'
   '<ellipse cx="0" cy="-6" rx="46" ry="10" fill="{wood}" stroke="{ink}" stroke-width="3.5"/>'
   '<path d="M-14 -8C-10 -60 -12 -120 -10 -170H10C12 -120 10 -60 14 -8Z" fill="{paper-light}" stroke="{ink}" stroke-width="4"/>'
   '<path d="M4 -12C6 -60 4 -120 6 -168H10C12 -120 10 -60 14 -8Z" fill="{paper-shade}"/>'
   '<path d="M-12 -150C-4 -146 4 -146 12 -150" fill="none" stroke="{paper-shade}" stroke-width="3"/>'
   '<path d="M-80 -166C-80 -214 -44 -246 0 -246C44 -246 80 -214 80 -166C60 -158 -60 -158 -80 -166Z" fill="{rose}" stroke="{ink}" stroke-width="4"/>'
   '<path d="M40 -236C66 -222 80 -196 80 -166C70 -162 56 -160 44 -160C56 -184 54 -214 40 -236Z" fill="{rose-shade}"/>'
   '<path d="M-74 -166C-54 -172 54 -172 74 -166C54 -156 -54 -156 -74 -166Z" fill="{gold-light}" stroke="{ink}" stroke-width="3"/>'
   '<g fill="{paper-light}" stroke="{ink}" stroke-width="2.5"><ellipse cx="-40" cy="-206" rx="12" ry="9"/><ellipse cx="0" cy="-228" rx="10" ry="7"/><ellipse cx="30" cy="-200" rx="11" ry="8"/><ellipse cx="-10" cy="-190" rx="7" ry="5"/><ellipse cx="56" cy="-180" rx="6" ry="5"/></g>'
   '<path d="M-60 -200C-52 -222 -36 -236 -16 -240" fill="none" stroke="{rose-light}" stroke-width="5"/>'
   '')
for x,h,c in ((-40,40,"lilac"),(34,30,"rose"),(52,20,"lilac")):
    b+=(f'<path d="M{x-4} -6V{-h}H{x+4}V-6Z" fill="{{paper-light}}" stroke="{{ink}}" stroke-width="2.5"/>'
        f'<path d="M{x-16} {-h+2}C{x-16} {-h-18} {x+16} {-h-18} {x+16} {-h+2}Z" fill="{{{c}}}" stroke="{{ink}}" stroke-width="3"/><circle cx="{x-4}" cy="{-h-6}" r="3" fill="{{paper-light}}"/>'
        f'<circle cx="{x}" cy="{-h-4}" r="20" fill="{{gold-light}}" opacity="0.25"/>')
W('4043.svg',svg("Glowcap floor lamp: a tall toadstool whose spotted rose cap is the glowing shade, on a wooden foot with two baby glowcaps.","-105 -295 210 305",b,0.45))

# 4112 moonlit bonsai: a twisted pine on a carved stand, in a lilac tray, a crescent lantern on a branch
b=('<path d="M-60 -6H60V-14H-60Z" fill="{wood-shade}" stroke="{ink}" stroke-width="3.5"/>'
   '<path d="M-50 -14L-44 -80H44L50 -14Z" fill="{wood}" stroke="{ink}" stroke-width="4"/><path d="M28 -80H44L50 -14H34Z" fill="{wood-shade}"/>'
   '<path d="M-34 -30C-20 -50 20 -50 34 -30" fill="none" stroke="{wood-shade}" stroke-width="3"/>'
   '<path d="M-60 -80H60V-92H-60Z" fill="{wood}" stroke="{ink}" stroke-width="4"/><path d="M-52 -87H20" stroke="{wood-light}" stroke-width="3"/>'
   '<path d="M-56 -92L-50 -112H50L56 -92Z" fill="{lilac}" stroke="{ink}" stroke-width="4"/><path d="M34 -112H50L56 -92H40Z" fill="{lilac-shade}"/>'
   +star(-26,-102,0.45)+star(0,-102,0.5)+star(26,-102,0.45)+
   '<path d="M-48 -112C-20 -118 20 -118 48 -112" fill="none" stroke="{leaf}" stroke-width="5"/>')
b+=('<path d="M-6 -114C-14 -140 4 -160 -10 -184C-20 -200 -32 -206 -46 -204M-6 -170C10 -186 24 -190 40 -196M-10 -184C-6 -206 4 -222 0 -244" fill="none" stroke="{ink}" stroke-width="18"/>'
    '<path d="M-6 -114C-14 -140 4 -160 -10 -184C-20 -200 -32 -206 -46 -204M-6 -170C10 -186 24 -190 40 -196M-10 -184C-6 -206 4 -222 0 -244" fill="none" stroke="{wood-shade}" stroke-width="11"/>'
    '<path d="M-4 -120C-8 -140 6 -156 -4 -176" fill="none" stroke="{wood-light}" stroke-width="3"/>')
def pad(x,y,rx,ry):
    return (f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{{leaf-shade}}" stroke="{{ink}}" stroke-width="3.5"/>'
            f'<path d="M{x-rx*0.7:.0f} {y-ry*0.3:.0f}C{x-rx*0.3:.0f} {y-ry:.0f} {x+rx*0.3:.0f} {y-ry:.0f} {x+rx*0.7:.0f} {y-ry*0.3:.0f}" fill="none" stroke="{{leaf}}" stroke-width="6"/>'
            f'<path d="M{x-rx*0.5:.0f} {y-ry*0.5:.0f}h10" stroke="{{leaf-light}}" stroke-width="3"/>')
b+='';b+=pad(-52,-214,32,16)+pad(44,-206,34,16)+pad(0,-256,42,21)+pad(-22,-182,20,10)
# crescent lantern hangs from the right branch
b+=('<path d="M34 -196V-170" stroke="{ink}" stroke-width="2.5"/><circle cx="34" cy="-156" r="22" fill="{gold-light}" opacity="0.35"/>'
    '<path d="M38 -172A16 16 0 0 0 38 -140A20 20 0 0 1 38 -172Z" fill="{gold}" stroke="{ink}" stroke-width="3"/>'
    '<circle cx="-40" cy="-250" r="3" fill="{gold-light}"/><circle cx="60" cy="-240" r="2.5" fill="{gold-light}"/>')
W('4112.svg',svg("Moonlit bonsai: a twisted little pine with cloud-shaped pads in a lilac star tray on a carved wooden stand, a gold crescent lantern on its branch.","-115 -290 230 300",b,0.45))

# 4123 fern under a glass cloche, on a round wooden side stand
b=('<path d="M-10 -10H10V-90H-10Z" fill="{wood}" stroke="{ink}" stroke-width="3.5"/><path d="M-40 -4C-30 -14 30 -14 40 -4Z" fill="{wood}" stroke="{ink}" stroke-width="3.5"/>'
   '<path d="M2 -14V-86H10V-14Z" fill="{wood-shade}"/>'
   '<ellipse cx="0" cy="-94" rx="52" ry="9" fill="{wood}" stroke="{ink}" stroke-width="4"/><path d="M-40 -96H10" stroke="{wood-light}" stroke-width="3"/>')
fern=''
for a in range(-70,71,20):
    L=70-abs(a)*0.3
    ex=L*math.sin(math.radians(a)); ey=-60-L*math.cos(math.radians(a))
    fern+=f'<path d="M0 -60Q{ex*0.2:.0f} {ey:.0f} {ex:.0f} {ey+10:.0f}" fill="none" stroke="{{leaf-shade}}" stroke-width="3"/>'
    for k in range(5):
        t=0.3+k*0.15; px=ex*0.2*2*t*(1-t)+ex*t*t; py=-60*(1-t)**2+ey*2*t*(1-t)+(ey+10)*t*t
        fern+=f'<path transform="translate({px:.0f} {py:.0f}) rotate({a+90})" d="M-9 0C-6 -4 6 -4 9 0C6 4 -6 4 -9 0Z" fill="{{leaf}}" stroke="{{leaf-shade}}" stroke-width="1.5"/>'
b+=f'<g transform="translate(0 -98) scale(0.62)">{fern}{prizepot()}</g>'
b+=('<path d="M-44 -98V-150C-44 -190 -24 -210 0 -210C24 -210 44 -190 44 -150V-98Z" fill="{teal-light}" fill-opacity="0.3" stroke="{ink}" stroke-width="4"/>'
    '<ellipse cx="0" cy="-98" rx="46" ry="6" fill="none" stroke="{ink}" stroke-width="3.5"/>'
    '<path d="M-32 -120V-160C-32 -180 -24 -192 -12 -198" fill="none" stroke="{paper-light}" stroke-width="5"/>'
    '<path d="M34 -112V-150" stroke="{teal}" stroke-width="3" opacity="0.5"/>'
    '<path d="M-8 -210C-8 -222 8 -222 8 -210Z" fill="{gold}" stroke="{ink}" stroke-width="3"/>'
    +star(-20,-104,0.35)+star(20,-104,0.35))
W('4123.svg',svg("Fern under a glass cloche: a feathery fern in a lilac prize pot sheltered by a glass bell with a gold knob, on a round wooden side stand.","-60 -230 120 240",b,0.32))

# 4153 seashell music box: an open scallop shell, a pearl on a turning stand, a wind-up key
b=('<path d="M-38 -10C-40 -24 -26 -34 0 -34C26 -34 40 -24 38 -10C30 0 -30 0 -38 -10Z" fill="{rose-light}" stroke="{ink}" stroke-width="3.5"/>'
   '<path d="M-26 -30V-4M-12 -33V-2M2 -34V-1M16 -33V-2M28 -29V-5" stroke="{rose}" stroke-width="2.5"/>'
   '<path d="M-30 -30L-24 -70C-16 -80 -6 -84 0 -84C6 -84 16 -80 24 -70L30 -30Z" fill="{rose-light}" stroke="{ink}" stroke-width="3.5" transform="rotate(-18 -30 -30)"/>'
   '<g transform="rotate(-18 -30 -30)" stroke="{rose}" stroke-width="2.5" fill="none"><path d="M-22 -32L-16 -72M-8 -32L-6 -80M6 -32L6 -82M18 -32L16 -74"/></g>'
   '<path d="M-6 -34V-46H6V-34Z" fill="{gold}" stroke="{ink}" stroke-width="2.5"/>'
   '<circle cx="0" cy="-54" r="9" fill="{paper-light}" stroke="{ink}" stroke-width="3"/><circle cx="-3" cy="-57" r="3" fill="{lilac-light}"/>'
   '<path d="M38 -16H48M48 -24C56 -24 56 -8 48 -8" fill="none" stroke="{ink}" stroke-width="3.5"/><path d="M48 -24C56 -24 56 -8 48 -8" fill="none" stroke="{gold}" stroke-width="2"/>'
   '<g fill="{lilac-shade}"><path d="M22 -64V-80l8 3" fill="none" stroke="{lilac-shade}" stroke-width="2.5"/><ellipse cx="19" cy="-64" rx="4" ry="3"/></g>'
   +star(-40,-48,0.35))
W('4153.svg',svg("Seashell music box: an open scallop shell with a pearl turning on a gold stand, a wind-up key at the side and a tune rising.","-50 -96 112 104",b,0.34))

# 4243 firefly jar: a glass jar of glowing dots round a twig, gingham cap tied with string
b=('<circle cx="0" cy="-40" r="46" fill="{gold-light}" opacity="0.35"/>'
   '<path d="M-24 -62C-30 -56 -30 -48 -30 -40V-8C-30 -2 -26 0 -20 0H20C26 0 30 -2 30 -8V-40C30 -48 30 -56 24 -62Z" fill="{teal-light}" fill-opacity="0.4" stroke="{ink}" stroke-width="3.5"/>'
   '<path d="M-16 -2C-10 -20 0 -30 4 -50M0 -30C8 -34 12 -40 14 -46" fill="none" stroke="{wood-shade}" stroke-width="3"/>'
   '<path d="M10 -42c4 -4 8 -2 8 2c-4 2 -6 2 -8 -2z" fill="{leaf}" stroke="{ink}" stroke-width="1.5"/>'
   + ''.join(f'<circle cx="{x}" cy="{y}" r="6" fill="{{gold-light}}" opacity="0.5"/><circle cx="{x}" cy="{y}" r="2.6" fill="{{gold-light}}"/>' for x,y in ((-14,-44),(12,-22),(-4,-16),(18,-50),(-18,-20),(2,-38)))
   +'<path d="M-22 -48V-14" stroke="{paper-light}" stroke-width="4"/>'
   '<path d="M-28 -62C-34 -70 -24 -76 0 -76C24 -76 34 -70 28 -62C18 -58 -18 -58 -28 -62Z" fill="{rose}" stroke="{ink}" stroke-width="3"/>'
   '<path d="M-20 -72V-60M-8 -75V-59M4 -75V-59M16 -73V-60M-28 -66H28" stroke="{paper-light}" stroke-width="2.5" opacity="0.8"/>'
   '<path d="M-26 -63C-10 -60 10 -60 26 -63" fill="none" stroke="{wood-shade}" stroke-width="3"/>'
   '<path d="M24 -62C30 -58 34 -52 32 -46" fill="none" stroke="{wood-shade}" stroke-width="2.5"/>'
   '<circle cx="36" cy="-84" r="5" fill="{gold-light}" opacity="0.5"/><circle cx="36" cy="-84" r="2.2" fill="{gold-light}"/>')
W('4243.svg',svg("Firefly jar: a glass jar of glowing fireflies round a twig, its gingham cap tied with string, one firefly flown free.","-50 -96 100 104",b,0.34))

# 4296 moon jellyfish lantern: a glowing translucent bell with four rings, frilled arms and long tentacles
b=('<path d="M0 0V34" stroke="{ink}" stroke-width="3"/><circle r="6" fill="none" stroke="{ink}" stroke-width="3"/>'
   '<circle cx="0" cy="74" r="66" fill="{lilac-light}" opacity="0.3"/>')
for x in (-36,-22,-8,8,22,36):
    b+=f'<path d="M{x} 92C{x-8} 120 {x+8} 140 {x} 170" fill="none" stroke="{{lilac}}" stroke-width="2.5" opacity="0.8"/>'
b+=('<path d="M-12 90C-20 110 -8 124 -16 144C-6 138 -2 120 -2 96ZM12 90C20 110 8 124 16 144C6 138 2 120 2 96Z" fill="{rose-light}" stroke="{ink}" stroke-width="2.5"/>'
    '<path d="M-50 90C-54 58 -30 34 0 34C30 34 54 58 50 90C40 84 30 96 20 90C10 96 -10 96 -20 90C-30 96 -40 84 -50 90Z" fill="{lilac-light}" fill-opacity="0.75" stroke="{ink}" stroke-width="4"/>'
    '<path d="M24 42C42 52 50 70 50 90C44 86 38 90 32 90C38 74 34 56 24 42Z" fill="{lilac}" opacity="0.6"/>'
    '<g fill="none" stroke="{rose}" stroke-width="3"><circle cx="-14" cy="62" r="7"/><circle cx="14" cy="62" r="7"/><circle cx="-8" cy="76" r="6"/><circle cx="8" cy="76" r="6"/></g>'
    '<path d="M-36 60C-32 50 -24 44 -14 40" fill="none" stroke="{paper-light}" stroke-width="5"/>'
    +star(-40,120,0.35)+star(38,150,0.3))
W('4296.svg',hsvg("Moon jellyfish lantern: a glowing see-through lilac bell marked with four rose rings, frilled arms and long trailing tentacles, hung on a cord.","-72 -10 144 190",b))

# 4357 lava lamp: a gold rocket-shaped foot and cap, slow rose blobs in lilac glow
b=('<circle cx="0" cy="-90" r="56" fill="{lilac-light}" opacity="0.3"/>'
   '<path d="M-34 0L-20 -44H20L34 0Z" fill="{gold}" stroke="{ink}" stroke-width="4"/><path d="M14 -44H20L34 0H22Z" fill="{gold-shade}"/>'
   '<path d="M-20 -44L-28 -96L-10 -150H10L28 -96L20 -44Z" fill="{lilac}" stroke="{ink}" stroke-width="4"/>'
   '<path d="M14 -48L22 -96L8 -146H10L28 -96L20 -44Z" fill="{lilac-shade}"/>'
   '<g fill="{rose}" stroke="{rose-shade}" stroke-width="2"><ellipse cx="-4" cy="-58" rx="14" ry="10"/><ellipse cx="6" cy="-98" rx="10" ry="14"/><circle cx="-6" cy="-126" r="6"/><circle cx="12" cy="-76" r="4"/></g>'
   '<path d="M-20 -60L-22 -100" stroke="{lilac-light}" stroke-width="4"/>'
   '<path d="M-12 -150L-8 -176H8L12 -150Z" fill="{gold}" stroke="{ink}" stroke-width="4"/>'
   '<path d="M-22 -22H22" stroke="{gold-light}" stroke-width="3"/>' + star(-8,-20,0.4)+star(12,-20,0.4))
W('4357.svg',svg("Lava lamp: slow rose blobs rising through glowing lilac in a tapered glass between a gold rocket-shaped foot and cap.","-60 -186 120 196",sc(1.1,b),0.3))

# 4368 snow globe: a glass ball on a wooden base, a tiny tent and a fir tree in falling snow
b=('<path d="M-38 0C-40 -10 -34 -20 -30 -22H30C34 -20 40 -10 38 0Z" fill="{wood}" stroke="{ink}" stroke-width="3.5"/><path d="M20 -22H30C34 -20 40 -10 38 0H24Z" fill="{wood-shade}"/>'
   '<path d="M-30 -10H30" stroke="{gold}" stroke-width="3"/>'
   '<circle cx="0" cy="-56" r="36" fill="{teal-light}" fill-opacity="0.45"/>'
   '<path d="M-32 -40C-20 -46 20 -46 32 -40C28 -28 -28 -28 -32 -40Z" fill="{paper-light}"/>'
   '<path d="M-20 -42L-6 -66L8 -42Z" fill="{rose}" stroke="{ink}" stroke-width="2.5"/><path d="M-6 -66V-42M-9 -42L-6 -52L-3 -42Z" stroke="{ink}" stroke-width="2" fill="{rose-shade}"/>'
   '<path d="M18 -42L12 -44L20 -56L14 -56L22 -70L30 -56L24 -56L32 -44Z" fill="{leaf-shade}" stroke="{ink}" stroke-width="2"/>'
   + ''.join(f'<circle cx="{x}" cy="{y}" r="2" fill="{{paper-light}}"/>' for x,y in ((-20,-70),(-6,-80),(10,-76),(22,-82),(-24,-54),(0,-88),(14,-60),(-14,-60)))
   +'<circle cx="0" cy="-56" r="36" fill="none" stroke="{ink}" stroke-width="3.5"/>'
   '<path d="M-24 -74C-18 -84 -10 -88 -2 -90" fill="none" stroke="{paper-light}" stroke-width="4"/>'+star(0,-12,0.4))
W('4368.svg',svg("Snow globe: a glass ball on a turned wooden base, a tiny rose tent and a fir tree inside in falling snow.","-46 -100 92 108",b,0.3))

# 4423 crystal geode: a split rough stone, its hollow lined with lilac crystals, on a little stand
b=('<path d="M-30 0L-24 -10H24L30 0Z" fill="{wood}" stroke="{ink}" stroke-width="3"/>'
   '<path d="M-40 -14C-46 -40 -36 -70 -10 -78C20 -84 44 -64 42 -36C42 -22 36 -12 28 -10H-30C-36 -10 -38 -12 -40 -14Z" fill="{wood-shade}" stroke="{ink}" stroke-width="4"/>'
   '<path d="M-30 -20C-36 -40 -28 -62 -8 -66C14 -70 32 -56 32 -36C32 -26 28 -20 22 -18Z" fill="{paper-light}" stroke="{ink}" stroke-width="3"/>'
   '<path d="M-26 -22C-30 -38 -24 -54 -8 -58C10 -62 26 -50 26 -36C26 -28 22 -22 18 -20Z" fill="{lilac}"/>')
for x,y,r,h in ((-16,-26,-30,20),(-6,-24,-8,26),(6,-24,10,24),(16,-26,28,20),(-12,-44,-60,16),(14,-46,60,16),(0,-30,0,18),(-2,-50,-4,12)):
    b+=f'<path transform="translate({x} {y}) rotate({r})" d="M-5 0V{-h*0.7:.0f}L0 {-h}L5 {-h*0.7:.0f}V0Z" fill="{{lilac-light}}" stroke="{{lilac-shade}}" stroke-width="2"/>'
b+='<path d="M-34 -50C-30 -64 -18 -74 -4 -76" fill="none" stroke="{wood-light}" stroke-width="4"/><circle cx="8" cy="-44" r="3" fill="{paper-light}"/><circle cx="-10" cy="-36" r="2" fill="{paper-light}"/>'
W('4423.svg',svg("Crystal geode: a split rough stone whose hollow sparkles with lilac crystal points, set on a little wooden stand.","-50 -90 100 98",b,0.3))

# 4462 brass telescope on a wooden tripod, pointing up at the roof window
b=('<path d="M0 -96L-44 0M0 -96L40 0M0 -96L0 -6" fill="none" stroke="{ink}" stroke-width="12"/>'
   '<path d="M0 -96L-44 0M0 -96L40 0M0 -96L0 -6" fill="none" stroke="{wood}" stroke-width="6"/>'
   '<path d="M-28 -32L26 -32" stroke="{wood-shade}" stroke-width="4"/>'
   '<circle cx="0" cy="-100" r="10" fill="{gold-shade}" stroke="{ink}" stroke-width="3"/>'
   '<g transform="translate(0 -110) rotate(32)">'
   '<path d="M-50 -12H40V12H-50Z" fill="{gold}" stroke="{ink}" stroke-width="4"/>'
   '<path d="M-126 -17H-50V17H-126Z" fill="{gold}" stroke="{ink}" stroke-width="4"/>'
   '<path d="M-136 -20H-122V20H-136Z" fill="{gold-shade}" stroke="{ink}" stroke-width="3.5"/>'
   '<path d="M40 -9H62V9H40Z" fill="{gold-shade}" stroke="{ink}" stroke-width="3.5"/><path d="M62 -6H70V6H62Z" fill="{wood-shade}" stroke="{ink}" stroke-width="3"/>'
   '<path d="M-120 -10H-60M-44 -6H30" stroke="{gold-light}" stroke-width="4"/>'
   '<path d="M-126 8H-50M-50 6H40" stroke="{gold-shade}" stroke-width="4"/>'
   '<path d="M-90 -17V17M-70 -17V17" stroke="{wood-shade}" stroke-width="3"/>'
   '</g>'+star(-40,-212,0.45)+star(-130,-216,0.3))
W('4462.svg',svg("Brass telescope: a gleaming brass spyglass on a wooden tripod, tilted up at the stars.","-178 -270 266 280",sc(1.2,b),0.42))
