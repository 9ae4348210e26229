# Rewards (arcade, films, tent decor, tasks), the visitor's gift and the paper bird spinner: moonlight
# trim (lilac, gold, stars, crescents) so they stand out from what is sold.
import os,sys,math; sys.path.insert(0,os.path.dirname(os.path.abspath(__file__))); from pl import *

def star(x,y,s=0.5): return f'<use href="part:tent-star" transform="translate({x} {y}) scale({s})"/>'
def rsvg(comment,vb,body):
    return f'<!-- {comment} -->\n<svg xmlns="http://www.w3.org/2000/svg" viewBox="{vb}" data-pivot="0.5 0.5" stroke-linejoin="round" stroke-linecap="round">\n{body}</svg>\n'

# 4072 pixel rug: a trapezoid rug in the floor's perspective, woven in square pixels
TOP,BOT,HT,HB=-30,30,112,126
def cell(i,j,n,m):  # column i of n, row j of m -> polygon
    def pt(u,v):
        y=TOP+(BOT-TOP)*v; h=HT+(HB-HT)*v; return f'{-h+2*h*u:.1f} {y:.1f}'
    return f'M{pt(i/n,j/m)}L{pt((i+1)/n,j/m)}L{pt((i+1)/n,(j+1)/m)}L{pt(i/n,(j+1)/m)}Z'
N,M=20,6
art=["....................",
     ".GG..R.R....L..TT...",
     ".GG.RRRRR..LLL.TT.G.",
     "..G..RRR..L.L...T...",
     "......R.............",
     "...................."]
col={'G':'gold','R':'rose','L':'leaf-light','T':'teal'}
b=f'<path d="M{-HT-6} {TOP-6}H{HT+6}L{HB+8} {BOT+6}H{-HB-8}Z" fill="{{ink}}" opacity="0.12" transform="translate(0 6)"/>'
b+=f'<path d="M{-HT-6} {TOP-6}H{HT+6}L{HB+8} {BOT+6}H{-HB-8}Z" fill="{{lilac-shade}}" stroke="{{ink}}" stroke-width="4"/>'
for j in range(M):
    for i in range(N):
        c=art[j][i]
        fill=col.get(c,'lilac' if (i+j)%2 else 'lilac-light')
        b+=f'<path d="{cell(i,j,N,M)}" fill="{{{fill}}}"/>'
b+=f'<path d="M{-HT} {TOP}H{HT}L{HB} {BOT}H{-HB}Z" fill="none" stroke="{{gold}}" stroke-width="3"/>'
b+=''.join(f'<path d="M{x} {BOT+6}V{BOT+14}" stroke="{{gold}}" stroke-width="3"/>' for x in range(-120,121,12))
W('4072.svg',rsvg("Pixel rug: a lilac rug woven in square pixels showing a gold mushroom, a rose heart, a little frog and a teal key, with a gold fringe.","-150 -46 300 92",b))

# 4181 film-strip rug: a long strip of film with sprocket holes, its frames showing moonlit pictures
b='<path d="M-130 -20H130V34H-130Z" fill="{ink}" opacity="0.12" transform="translate(0 4)"/>'
b+='<path d="M-124 -28H116C124 -28 128 -22 132 -16C134 -8 130 0 124 0L128 28H-132Z" fill="{lilac-shade}" stroke="{ink}" stroke-width="4"/>'
b+=''.join(f'<path d="M{x} -24h8v6h-8zM{x-2} 20h9v6h-9z" fill="{{paper-light}}"/>' for x in range(-118,112,16))
frames=[(-110,'moon'),(-54,'star'),(2,'frog'),(58,'pad')]
for x,k in frames:
    b+=f'<path d="M{x} -14H{x+50}L{x+52} 16H{x-2}Z" fill="{{gold-light}}" stroke="{{ink}}" stroke-width="2.5"/>'
    cx=x+25
    if k=='moon': b+=f'<path d="M{cx+4} -10A12 12 0 1 0 {cx+4} 12A15 15 0 0 1 {cx+4} -10Z" fill="{{gold}}" stroke="{{ink}}" stroke-width="2"/>'
    if k=='star': b+=star(cx,1,0.8)
    if k=='frog': b+=f'<ellipse cx="{cx}" cy="6" rx="14" ry="9" fill="{{leaf}}" stroke="{{ink}}" stroke-width="2"/><circle cx="{cx-7}" cy="-3" r="5" fill="{{leaf}}" stroke="{{ink}}" stroke-width="2"/><circle cx="{cx+7}" cy="-3" r="5" fill="{{leaf}}" stroke="{{ink}}" stroke-width="2"/><circle cx="{cx-7}" cy="-3" r="1.8" fill="{{ink}}"/><circle cx="{cx+7}" cy="-3" r="1.8" fill="{{ink}}"/><path d="M{cx-5} 8Q{cx} 12 {cx+5} 8" fill="none" stroke="{{ink}}" stroke-width="1.8"/>'
    if k=='pad': b+=f'<ellipse cx="{cx}" cy="6" rx="18" ry="7" fill="{{teal}}" stroke="{{ink}}" stroke-width="2"/><path d="M{cx} 6L{cx+12} 1L{cx+14} 6Z" fill="{{gold-light}}"/><circle cx="{cx-4}" cy="-2" r="5" fill="{{rose-light}}" stroke="{{ink}}" stroke-width="2"/>'
b+='<path d="M116 -28C124 -28 128 -22 132 -16C134 -8 130 0 124 0C118 0 116 -8 120 -14" fill="{lilac}" stroke="{ink}" stroke-width="3"/>'
W('4181.svg',rsvg("Film-strip rug: a long lilac strip of film with sprocket holes, its frames showing a crescent moon, a star, a frog and a lily pad, one end curling up.","-150 -48 300 96",b))

# 4232 moon-and-stars rug: a deep lilac oval with a gold crescent, scattered stars and tassels
b='<ellipse cy="5" rx="116" ry="32" fill="{ink}" opacity="0.12"/>'
b+=''.join(f'<path d="M{x} 0l{-8 if x<0 else 8} 0" stroke="{{gold}}" stroke-width="4"/>' for x in (-112,112))
b+='<ellipse rx="110" ry="30" fill="{lilac-shade}" stroke="{ink}" stroke-width="4"/><ellipse rx="96" ry="22" fill="none" stroke="{gold}" stroke-width="2.5" stroke-dasharray="6 6"/>'
b+='<path d="M-30 -18A24 18 0 1 0 -30 18A30 22 0 0 1 -30 -18Z" fill="{gold}" stroke="{ink}" stroke-width="3"/>'
b+=star(10,-8,0.6)+star(44,6,0.5)+star(74,-8,0.4)+star(-72,6,0.4)+star(24,14,0.35)
b+='<path d="M-106 8C-60 34 60 34 106 8C80 26 -80 26 -106 8Z" fill="{lilac}" opacity="0.5"/>'
b+=''.join(f'<path d="M{sx*110} 0l{sx*10} -6M{sx*110} 0l{sx*12} 0M{sx*110} 0l{sx*10} 6" stroke="{{gold}}" stroke-width="3"/><circle cx="{sx*110}" cy="0" r="4" fill="{{gold-shade}}" stroke="{{ink}}" stroke-width="2"/>' for sx in (-1,1))
W('4232.svg',rsvg("Moon-and-stars rug: a deep lilac oval woven with a gold crescent moon and scattered stars, stitched round and tasselled at the ends.","-130 -42 260 84",b))

# 4251 crescent moon pillow: a plump gold crescent with a sleepy stitched face and a star charm
b='<use href="part:shadow" transform="scale(0.42 0.5)"/>'
b+='<path d="M14 -80C-26 -82 -50 -50 -44 -22C-40 -6 -24 2 -4 2C26 2 46 -10 50 -24C32 -14 6 -16 -8 -30C-22 -46 -12 -70 14 -80Z" fill="{gold}" stroke="{ink}" stroke-width="4"/>'
b+='<path d="M30 -12C18 -6 4 -4 -6 -6C16 -8 34 -14 46 -22C42 -18 36 -14 30 -12Z" fill="{gold-shade}"/>'
b+='<path d="M-36 -30C-38 -50 -24 -66 -6 -74" fill="none" stroke="{gold-light}" stroke-width="5"/>'
b+='<path d="M-28 -30Q-22 -24 -16 -30" fill="none" stroke="{ink}" stroke-width="2.5"/><path d="M-18 -14Q-10 -8 -4 -14" fill="none" stroke="{ink}" stroke-width="2.5"/><ellipse cx="-32" cy="-18" rx="5" ry="3" fill="{rose-light}"/>'
b+='<path d="M-38 -22C-30 -6 -10 0 10 -2" fill="none" stroke="{gold-shade}" stroke-width="2" stroke-dasharray="4 4"/>'
b+='<path d="M14 -78C24 -72 30 -60 30 -46" fill="none" stroke="{lilac}" stroke-width="3"/>'+star(30,-40,0.6)
W('4251.svg',svg("Crescent moon pillow: a plump gold crescent with a sleepy stitched face and rosy cheek, a little gold star charm dangling from its tip.","-60 -90 120 100",b,0.42))

# 4132 old film projector: a box with two big reels, a lens throwing a soft beam, a side crank
b=('<path d="M-48 -44L-90 -70V-10Z" fill="{gold-light}" opacity="0.3"/>'
   '<path d="M-30 -8L-36 0M30 -8L36 0M0 -8V0" stroke="{ink}" stroke-width="5"/>'
   '<path d="M-34 -50H32C36 -50 38 -48 38 -44V-12C38 -8 36 -6 32 -6H-34C-38 -6 -40 -8 -40 -12V-44C-40 -48 -38 -50 -34 -50Z" fill="{lilac-shade}" stroke="{ink}" stroke-width="4"/>'
   '<path d="M20 -48H32C36 -48 36 -46 36 -42V-12C36 -10 34 -8 32 -8H20Z" fill="{lilac}" opacity="0.5"/>'
   '<path d="M-34 -42H10" stroke="{lilac-light}" stroke-width="3"/>'
   '<path d="M-40 -36H-52V-20H-40Z" fill="{gold}" stroke="{ink}" stroke-width="3"/><ellipse cx="-53" cy="-28" rx="4" ry="9" fill="{paper-light}" stroke="{ink}" stroke-width="2.5"/>'
   '<path d="M38 -30H46V-40" fill="none" stroke="{ink}" stroke-width="3.5"/><circle cx="46" cy="-42" r="3.5" fill="{gold}" stroke="{ink}" stroke-width="2"/>')
for cx,cy,r in ((-16,-74,22),(18,-68,18)):
    b+=(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{{gold}}" stroke="{{ink}}" stroke-width="3.5"/>'
        + ''.join(f'<circle cx="{cx+r*0.5*math.cos(a):.1f}" cy="{cy+r*0.5*math.sin(a):.1f}" r="{r*0.2:.1f}" fill="{{gold-shade}}"/>' for a in [k*math.pi/3 for k in range(6)])
        + f'<circle cx="{cx}" cy="{cy}" r="3" fill="{{ink}}"/>')
b+='<path d="M-16 -52V-58M18 -52V-58" stroke="{ink}" stroke-width="4"/>'+star(10,-28,0.5)
W('4132.svg',svg("Old film projector: a lilac box with two gold film reels on top, a lens throwing a soft beam and a little crank at its side.","-94 -104 148 112",b,0.38))

# 4172 gamepad armchair: the seat is a giant gamepad, a d-pad and four buttons on its arms
b=('<path d="M-66 -20C-74 -60 -66 -104 -40 -112H40C66 -104 74 -60 66 -20C60 -4 44 0 34 -8L24 -30H-24L-34 -8C-44 0 -60 -4 -66 -20Z" fill="{lilac}" stroke="{ink}" stroke-width="4"/>'
   '<path d="M48 -106C64 -94 72 -60 66 -20C62 -8 52 -4 42 -6C56 -30 58 -80 48 -106Z" fill="{lilac-shade}"/>'
   '<path d="M-56 -40C-62 -66 -56 -90 -40 -102" fill="none" stroke="{lilac-light}" stroke-width="6"/>'
   '<path d="M-34 -58H34C40 -58 42 -54 40 -48L36 -30H-36L-40 -48C-42 -54 -40 -58 -34 -58Z" fill="{lilac-light}" stroke="{ink}" stroke-width="3.5"/>'
   '<path d="M-48 -84H-40V-92H-32V-84H-24V-76H-32V-68H-40V-76H-48Z" fill="{ink}" opacity="0.85"/>'
   '<circle cx="36" cy="-90" r="6" fill="{rose}" stroke="{ink}" stroke-width="2.5"/><circle cx="48" cy="-78" r="6" fill="{gold}" stroke="{ink}" stroke-width="2.5"/><circle cx="24" cy="-78" r="6" fill="{teal}" stroke="{ink}" stroke-width="2.5"/><circle cx="36" cy="-66" r="6" fill="{leaf}" stroke="{ink}" stroke-width="2.5"/>'
   '<circle cx="-10" cy="-88" r="7" fill="{lilac-shade}" stroke="{ink}" stroke-width="2.5"/><circle cx="10" cy="-88" r="7" fill="{lilac-shade}" stroke="{ink}" stroke-width="2.5"/>'
   '<path d="M-8 -104H8" stroke="{gold}" stroke-width="4"/>'
   '<path d="M-50 -6V2M50 -6V2" stroke="{ink}" stroke-width="8"/><path d="M-50 -6V2M50 -6V2" stroke="{gold}" stroke-width="4"/>'
   +star(-50,-30,0.5)+star(50,-30,0.5))
W('4172.svg',svg("Gamepad armchair: a plump lilac armchair shaped like a giant gamepad, a d-pad and four coloured buttons on its arms, gold feet.","-66 -126 132 136",f'<g transform="scale(0.86 1)">{b}</g>',0.57))

# 4272 space-pod chair: an egg-shaped pod on a gold stem, a cushioned hollow, portholes and an antenna
b=('<path d="M-40 0C-30 -8 30 -8 40 0Z" fill="{gold}" stroke="{ink}" stroke-width="3.5"/><path d="M-6 -6V-24H6V-6Z" fill="{gold-shade}" stroke="{ink}" stroke-width="3"/>'
   '<path d="M0 -124C-44 -124 -66 -90 -66 -60C-66 -36 -44 -22 0 -22C44 -22 66 -36 66 -60C66 -90 44 -124 0 -124Z" fill="{paper-light}" stroke="{ink}" stroke-width="4"/>'
   '<path d="M40 -112C58 -98 66 -80 66 -60C66 -40 50 -26 24 -24C48 -40 54 -80 40 -112Z" fill="{paper-shade}"/>'
   '<path d="M-44 -66C-44 -94 -22 -108 0 -108C22 -108 44 -94 44 -66C44 -48 24 -40 0 -40C-24 -40 -44 -48 -44 -66Z" fill="{lilac-shade}" stroke="{ink}" stroke-width="3.5"/>'
   '<path d="M-36 -54C-30 -64 30 -64 36 -54C30 -42 -30 -42 -36 -54Z" fill="{lilac-light}" stroke="{ink}" stroke-width="3"/>'
   '<path d="M-44 -66C-44 -94 -22 -108 0 -108C22 -108 44 -94 44 -66" fill="none" stroke="{gold}" stroke-width="3"/>'
   +star(-20,-86,0.5)+star(14,-94,0.4)+star(28,-74,0.35)+
   '<path d="M-56 -84C-52 -100 -40 -114 -24 -118" fill="none" stroke="{paper-light}" stroke-width="5"/>'
   '<circle cx="-58" cy="-52" r="5" fill="{teal-light}" stroke="{ink}" stroke-width="2.5"/><circle cx="58" cy="-52" r="5" fill="{teal-light}" stroke="{ink}" stroke-width="2.5"/>'
   '<path d="M24 -120L34 -138" stroke="{ink}" stroke-width="3"/><circle cx="36" cy="-142" r="5" fill="{rose}" stroke="{ink}" stroke-width="2.5"/>')
W('4272.svg',svg("Space-pod chair: a round white pod on a gold stem, its hollow lined with starry lilac cushions, portholes at the sides and an antenna on top.","-76 -154 152 164",b,0.5))

# 4441 golden film reel hung on the wall, its film ribbon curling down
b=('<circle cx="0" cy="0" r="5" fill="{wood-shade}" stroke="{ink}" stroke-width="2.5"/><path d="M0 4V14" stroke="{ink}" stroke-width="2.5"/>'
   '<path d="M34 60C60 70 62 100 44 110C30 118 30 134 44 138" fill="none" stroke="{ink}" stroke-width="16"/>'
   '<path d="M34 60C60 70 62 100 44 110C30 118 30 134 44 138" fill="none" stroke="{lilac-shade}" stroke-width="11"/>'
   '<path d="M34 60C60 70 62 100 44 110C30 118 30 134 44 138" fill="none" stroke="{paper-light}" stroke-width="3" stroke-dasharray="3 5"/>'
   '<circle cx="0" cy="60" r="48" fill="{gold}" stroke="{ink}" stroke-width="4"/><circle cx="0" cy="60" r="40" fill="none" stroke="{gold-shade}" stroke-width="3"/>')
b+=''.join(f'<circle cx="{24*math.cos(a):.1f}" cy="{60+24*math.sin(a):.1f}" r="9" fill="{{gold-shade}}" stroke="{{ink}}" stroke-width="2.5"/>' for a in [k*math.pi/3+0.5 for k in range(6)])
b+=star(0,60,0.7)+'<path d="M-34 36C-26 24 -14 18 -2 16" fill="none" stroke="{gold-light}" stroke-width="5"/>'
b+=star(-46,110,0.4)+star(56,20,0.35)
W('4441.svg',hsvg("Golden film reel: a gleaming gold reel with a star at its hub, hung on the wall, a ribbon of film curling down from it.","-70 -10 140 160",b))

# 4541 arcade coffee table: a low cabinet with a glowing game screen for a top, joysticks both ends
b=('<path d="M-86 -6V0M86 -6V0" stroke="{ink}" stroke-width="8"/><path d="M-86 -6V0M86 -6V0" stroke="{gold}" stroke-width="4"/>'
   '<path d="M-92 -60H92V-8H-92Z" fill="{lilac-shade}" stroke="{ink}" stroke-width="4"/>'
   '<path d="M70 -58H90V-10H70Z" fill="{ink}" opacity="0.18"/>'
   '<path d="M-96 -60L-84 -72H84L96 -60Z" fill="{teal-light}" stroke="{ink}" stroke-width="3.5"/>'
   '<path d="M-72 -63L-64 -69H64L72 -63Z" fill="{teal}" opacity="0.8"/>'
   '<g fill="{gold-light}"><rect x="-40" y="-68" width="6" height="3"/><rect x="-10" y="-67" width="6" height="3"/><rect x="22" y="-68" width="6" height="3"/></g>'
   '<path d="M-84 -50H84" stroke="{gold}" stroke-width="3"/>'
   '<path d="M-30 -42H30V-18H-30Z" fill="{lilac}" stroke="{ink}" stroke-width="3"/>'
   +star(-14,-30,0.5)+star(14,-30,0.5)+
   '<path d="M-64 -42V-58" stroke="{ink}" stroke-width="4"/><circle cx="-64" cy="-60" r="7" fill="{rose}" stroke="{ink}" stroke-width="2.5"/><path d="M-72 -42H-56" stroke="{ink}" stroke-width="5"/>'
   '<circle cx="-48" cy="-28" r="5" fill="{gold}" stroke="{ink}" stroke-width="2"/><circle cx="-70" cy="-24" r="5" fill="{teal}" stroke="{ink}" stroke-width="2"/>'
   '<path d="M64 -42V-58" stroke="{ink}" stroke-width="4"/><circle cx="64" cy="-60" r="7" fill="{teal}" stroke="{ink}" stroke-width="2.5"/><path d="M56 -42H72" stroke="{ink}" stroke-width="5"/>'
   '<circle cx="48" cy="-28" r="5" fill="{rose}" stroke="{ink}" stroke-width="2"/><circle cx="70" cy="-24" r="5" fill="{gold}" stroke="{ink}" stroke-width="2"/>'
   '<path d="M-84 -16H60" stroke="{lilac-light}" stroke-width="3"/>')
W('4541.svg',svg("Arcade coffee table: a low lilac games cabinet whose glass top glows with a game, a joystick and buttons at each end for two players, gold feet.","-100 -82 200 94",b,0.95))

# 4412 crescent moon clock: a gold crescent cradling a round face, a star pendulum swinging below
b=('<circle cx="0" cy="0" r="5" fill="{wood-shade}" stroke="{ink}" stroke-width="2.5"/><path d="M0 4V12" stroke="{ink}" stroke-width="2.5"/>'
   '<path d="M10 14A58 58 0 1 0 58 96A46 46 0 0 1 10 14Z" fill="{gold}" stroke="{ink}" stroke-width="4"/>'
   '<path d="M-40 40C-46 60 -40 84 -24 98" fill="none" stroke="{gold-light}" stroke-width="5"/>'
   '<path d="M30 108C10 118 -14 116 -30 104C-6 110 16 108 30 100Z" fill="{gold-shade}"/>'
   '<circle cx="14" cy="64" r="30" fill="{paper-light}" stroke="{ink}" stroke-width="3.5"/><circle cx="14" cy="64" r="25" fill="none" stroke="{lilac}" stroke-width="2"/>')
b+=''.join(f'<path d="M{14+21*math.cos(a):.1f} {64+21*math.sin(a):.1f}L{14+25*math.cos(a):.1f} {64+25*math.sin(a):.1f}" stroke="{{ink}}" stroke-width="2.5"/>' for a in [k*math.pi/6 for k in range(12)])
b+='<path d="M14 64L14 46M14 64L26 70" stroke="{ink}" stroke-width="3.5"/><circle cx="14" cy="64" r="3" fill="{gold}" stroke="{ink}" stroke-width="1.5"/>'
b+='<path d="M-20 70Q-24 76 -18 80" fill="none" stroke="{ink}" stroke-width="2.5"/>'  # the moon's sleepy eye
b+='<path d="M-4 116L-12 140" stroke="{ink}" stroke-width="2.5"/>'+star(-13,146,0.7)+star(54,24,0.4)
W('4412.svg',hsvg("Crescent moon clock: a sleepy gold crescent cradling a round clock face, a little star pendulum swinging beneath.","-70 -10 140 166",b))

# 4570 celestial globe: a lilac sphere mapped with gold stars and constellation lines in a brass ring
b=('<path d="M-26 0C-20 -8 20 -8 26 0Z" fill="{wood}" stroke="{ink}" stroke-width="3.5"/><path d="M-4 -6V-18H4V-6Z" fill="{wood-shade}" stroke="{ink}" stroke-width="2.5"/>'
   '<circle cx="0" cy="-52" r="32" fill="{lilac-shade}" stroke="{ink}" stroke-width="4"/>'
   '<path d="M16 -80C30 -70 36 -50 28 -34C22 -24 12 -20 4 -20C24 -34 28 -60 16 -80Z" fill="{ink}" opacity="0.2"/>'
   '<path d="M-32 -52C-16 -44 16 -44 32 -52" fill="none" stroke="{gold-shade}" stroke-width="2"/>'
   '<path d="M-16 -68L-4 -60L8 -70L18 -58M-18 -40L-6 -34L4 -42" fill="none" stroke="{gold-light}" stroke-width="1.8"/>'
   + ''.join(f'<circle cx="{x}" cy="{y}" r="2.6" fill="{{gold-light}}"/>' for x,y in ((-16,-68),(-4,-60),(8,-70),(18,-58),(-18,-40),(-6,-34),(4,-42)))
   + '<path d="M-22 -70C-18 -78 -10 -82 -2 -84" fill="none" stroke="{lilac-light}" stroke-width="4"/>'
   '<path d="M-30 -28A38 38 0 0 1 30 -80" fill="none" stroke="{gold}" stroke-width="5" transform="rotate(-10 0 -52)"/>'
   '<path d="M-30 -28A38 38 0 0 1 30 -80" fill="none" stroke="{ink}" stroke-width="1.5" transform="rotate(-10 0 -52)" opacity="0.5"/>'
   '<path d="M0 -18V-20" stroke="{ink}" stroke-width="3"/>'+star(0,-88,0.4))
W('4570.svg',svg("Celestial globe: a lilac sphere mapped with gold stars and constellation lines, held in a brass ring on a wooden foot.","-42 -100 84 108",b,0.3))

# 4352 golden joystick lamp: a big joystick whose glowing rose ball is the lamp, buttons on its base
b=('<circle cx="0" cy="-118" r="44" fill="{rose-light}" opacity="0.35"/>'
   '<path d="M-50 -4C-52 -30 -46 -40 -36 -42H36C46 -40 52 -30 50 -4C30 2 -30 2 -50 -4Z" fill="{lilac-shade}" stroke="{ink}" stroke-width="4"/>'
   '<path d="M30 -40C42 -36 50 -26 50 -4C44 -2 38 0 30 0C36 -14 36 -30 30 -40Z" fill="{ink}" opacity="0.18"/>'
   '<path d="M-40 -30H36" stroke="{gold}" stroke-width="3"/>'
   '<circle cx="-28" cy="-18" r="6" fill="{rose}" stroke="{ink}" stroke-width="2.5"/><circle cx="26" cy="-18" r="6" fill="{teal}" stroke="{ink}" stroke-width="2.5"/>'
   '<ellipse cx="0" cy="-42" rx="18" ry="6" fill="{ink}" opacity="0.6"/>'
   '<path d="M-6 -44L-4 -100H4L6 -44Z" fill="{gold}" stroke="{ink}" stroke-width="3.5"/><path d="M-1 -48V-96" stroke="{gold-light}" stroke-width="2"/>'
   '<circle cx="0" cy="-116" r="22" fill="{rose}" stroke="{ink}" stroke-width="4"/><circle cx="0" cy="-116" r="14" fill="{rose-light}" opacity="0.8"/>'
   '<path d="M-12 -126C-8 -132 -2 -134 4 -134" fill="none" stroke="{paper-light}" stroke-width="4"/>'
   '<path d="M50 -10C64 -10 70 -2 78 0" fill="none" stroke="{ink}" stroke-width="3"/>'+star(0,-6,0.45))
W('4352.svg',svg("Golden joystick lamp: a giant joystick with a gold stick and a glowing rose ball for a lamp, its lilac base set with buttons.","-64 -180 156 190",f'<g transform="scale(1.2)">{b}</g>',0.42))

# 4583 paper bird spinner: a folded paper bird on a thread from the roof, a paper spiral turning below
b=('<path d="M0 0V50" stroke="{ink}" stroke-width="2"/><circle r="4" fill="{wood-shade}" stroke="{ink}" stroke-width="2"/>'
   '<path d="M-30 56L0 50L34 58L6 66Z" fill="{paper-light}" stroke="{ink}" stroke-width="3"/>'
   '<path d="M0 50L-14 24L6 52Z" fill="{rose-light}" stroke="{ink}" stroke-width="2.5"/><path d="M6 52L26 26L14 56Z" fill="{rose}" stroke="{ink}" stroke-width="2.5"/>'
   '<path d="M-30 56L-42 44L-24 56Z" fill="{paper-light}" stroke="{ink}" stroke-width="2.5"/><path d="M34 58L44 48L40 62Z" fill="{paper-shade}" stroke="{ink}" stroke-width="2.5"/>'
   '<path d="M6 66L0 50L34 58Z" fill="{paper-shade}"/><circle cx="-34" cy="50" r="1.5" fill="{ink}"/>'
   '<path d="M4 66V78" stroke="{ink}" stroke-width="2"/>')
for k in range(4):
    y=80+k*8; w=22-k*4
    b+=f'<path d="M{-w} {y}C{-w} {y+4} {w} {y+4} {w} {y+8}" fill="none" stroke="{{ink}}" stroke-width="6"/><path d="M{-w} {y}C{-w} {y+4} {w} {y+4} {w} {y+8}" fill="none" stroke="{{{"lilac" if k%2 else "gold"}}}" stroke-width="3"/>'
b+='<circle cx="4" cy="118" r="4" fill="{gold}" stroke="{ink}" stroke-width="2"/>'
W('4583.svg',hsvg("Paper bird spinner: a folded paper bird with rose wings on a thread from the roof, a striped paper spiral turning beneath it.","-50 -10 100 136",b))
