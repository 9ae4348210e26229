# Prize plants (pots prizes): real species in the moonlight prize pot (lilac, gold star band).
import os,sys,math; sys.path.insert(0,os.path.dirname(os.path.abspath(__file__))); from pl import *

def prizepot(t="translate(0 0)"):
    return (pot("lilac","lilac-shade","lilac-light","gold",t)
            + f'<g transform="{t}"><use href="part:tent-star" transform="translate(0 -26) scale(0.55)"/>'
              '<use href="part:tent-star" transform="translate(-18 -26) scale(0.35)"/><use href="part:tent-star" transform="translate(18 -26) scale(0.35)"/></g>\n')
def sc(s,body): return f'<g transform="scale({s})">\n{body}</g>\n'

# 4040 bird of paradise: big paddle leaves and the orange-and-blue crane-head flower
def paddle(x,y,rot,L,w):
    return (f'<g transform="translate({x} {y}) rotate({rot})">'
            f'<path d="M0 0V{-L*0.45:.0f}" stroke="{{ink}}" stroke-width="9"/><path d="M0 0V{-L*0.45:.0f}" stroke="{{leaf-shade}}" stroke-width="4"/>'
            f'<path d="M0 {-L*0.42:.0f}C{-w} {-L*0.5:.0f} {-w} {-L*0.9:.0f} 0 {-L}C{w} {-L*0.9:.0f} {w} {-L*0.5:.0f} 0 {-L*0.42:.0f}Z" fill="{{leaf}}" stroke="{{ink}}" stroke-width="3.5"/>'
            f'<path d="M0 {-L*0.42:.0f}C{w*0.5:.0f} {-L*0.55:.0f} {w*0.6:.0f} {-L*0.85:.0f} 0 {-L}C{w} {-L*0.9:.0f} {w} {-L*0.5:.0f} 0 {-L*0.42:.0f}Z" fill="{{leaf-shade}}"/>'
            f'<path d="M0 {-L*0.44:.0f}V{-L*0.97:.0f}" stroke="{{leaf-light}}" stroke-width="2.5"/></g>\n')
b=''
for x,y,r,L,w in ((-4,-60,-34,190,30),(4,-60,14,210,30),(0,-60,-12,230,32),(-2,-60,-58,150,26),(2,-60,30,150,26)):
    b+=paddle(x,y,r,L,w)
b+=stem("M-6 -60C-10 -120 -14 -170 -20 -200",4)
b+=('<g transform="translate(-20 -200) scale(-1 1)"><path d="M0 0C20 -6 50 -4 66 4C44 8 20 8 0 0Z" fill="{leaf-shade}" stroke="{ink}" stroke-width="3"/>'
    '<path d="M10 -2L2 -46L20 -6ZM22 -4L24 -50L32 -4ZM34 -2L50 -40L42 0Z" fill="{gold}" stroke="{ink}" stroke-width="3"/>'
    '<path d="M26 -4L40 -30L36 -2Z" fill="{teal}" stroke="{ink}" stroke-width="2.5"/></g>')
b+=prizepot("scale(1.25)")
W('4040.svg',svg("Bird of paradise: tall paddle leaves and an orange-and-blue crane-head flower, in a lilac prize pot with gold stars.","-120 -310 220 320",b,0.45))

# 4041 monstera: heart-shaped leaves cut by slits from the edge and a row of holes by the midrib
MN=[0]
def mleaf(x,y,rot,s):
    MN[0]+=1; k=MN[0]
    sil="M0 -4C-24 2 -60 -24 -60 -62C-60 -100 -30 -122 0 -110C30 -122 60 -100 60 -62C60 -24 24 2 0 -4Z"
    def quad(x1,y1,x2,y2,w):
        l=math.hypot(x2-x1,y2-y1); nx=-(y2-y1)/l*w/2; ny=(x2-x1)/l*w/2
        return f'M{x1+nx:.1f} {y1+ny:.1f}L{x2+nx:.1f} {y2+ny:.1f}L{x2-nx:.1f} {y2-ny:.1f}L{x1-nx:.1f} {y1-ny:.1f}Z'
    def oval_(cx,cy,r,r2): return f'M{cx-r} {cy}a{r} {r2} 0 1 0 {2*r} 0a{r} {r2} 0 1 0 {-2*r} 0Z'
    def mask(nm,w,r):  # everything but the slits and holes: an even-odd clip
        d='M-90 -150H90V30H-90Z'+''.join(quad(sg*70,yy,sg*14,yy+dy,w) for sg in (-1,1) for yy,dy in ((-92,18),(-66,10),(-40,2),(-16,-6)))
        d+=''.join(oval_(sg*22,yy,r,r*0.7) for sg in (-1,1) for yy in (-78,-52,-28))
        return f'<clipPath id="{nm}{k}"><path d="{d}" clip-rule="evenodd"/></clipPath>'
    return (f'<g transform="translate({x} {y}) rotate({rot}) scale({s})">{mask("mo",5,4)}{mask("mi",13,8)}'
            f'<path d="{sil}" fill="{{ink}}" stroke="{{ink}}" stroke-width="8" clip-path="url(#mo{k})"/>'
            f'<g clip-path="url(#mi{k})"><path d="{sil}" fill="{{leaf-shade}}"/><path d="M0 -4C24 2 60 -24 60 -62C60 -100 30 -122 0 -110Z" fill="{{leaf-shade}}"/>'
            f'<path d="M0 -6C-20 -2 -54 -26 -54 -62C-54 -94 -28 -112 -4 -104Z" fill="{{leaf}}"/></g>'
            '<path d="M0 -4V-108" stroke="{leaf-light}" stroke-width="3"/></g>\n')
b=stem("M-4 -60C-20 -100 -40 -130 -56 -150",5)+stem("M4 -60C14 -100 30 -130 40 -150",5)+stem("M0 -60C2 -110 0 -160 4 -190",5)
b+=mleaf(-20,-90,-70,0.6)+mleaf(-56,-150,-40,0.9)+mleaf(40,-150,30,0.85)+mleaf(4,-190,0,0.95)
b+=prizepot("scale(1.25)")
W('4041.svg',svg("Monstera: big heart-shaped leaves split and holed like lace, in a lilac prize pot with gold stars.","-120 -310 230 320",b,0.55))

# 4160 moon cactus: a pink-orange grafted ball cactus on a green column
b=('<path d="M-14 -60V-100H14V-60Z" fill="{leaf}" stroke="{ink}" stroke-width="3.5"/><path d="M4 -100V-60M-6 -100V-60" stroke="{leaf-shade}" stroke-width="2.5"/>'
   '<circle cx="0" cy="-124" r="28" fill="{rose}" stroke="{ink}" stroke-width="4"/>'
   '<path d="M0 -152C-10 -140 -10 -108 0 -96M-18 -146C-26 -132 -26 -114 -18 -102M18 -146C26 -132 26 -114 18 -102" fill="none" stroke="{rose-shade}" stroke-width="3"/>'
   '<path d="M-20 -136C-16 -144 -10 -148 -4 -150" fill="none" stroke="{rose-light}" stroke-width="4"/>'
   '<g fill="{paper-light}"><circle cx="-10" cy="-140" r="2"/><circle cx="10" cy="-138" r="2"/><circle cx="0" cy="-120" r="2"/><circle cx="-18" cy="-118" r="2"/><circle cx="18" cy="-116" r="2"/></g>'
   '<path d="M-6 -152C-4 -162 4 -162 6 -152" fill="{gold}" stroke="{ink}" stroke-width="2.5"/>')
b+=prizepot()
W('4160.svg',svg("Moon cactus: a bright pink ball cactus grafted on a green column, a gold bud on top, in a lilac prize pot.","-50 -170 100 178",sc(0.8,b),0.32))

# 4190 peace lily: glossy dark leaves and white spathes, each with a cream spadix
def spathe(x,y,rot,s):
    return (f'<g transform="translate({x} {y}) rotate({rot}) scale({s})"><path d="M0 0C-18 -12 -20 -40 0 -60C20 -40 18 -12 0 0Z" fill="{{paper-light}}" stroke="{{ink}}" stroke-width="3.5"/>'
            f'<path d="M0 -60C14 -42 16 -16 0 0C8 -18 8 -40 0 -60Z" fill="{{paper-shade}}"/><path d="M0 -8C-4 -18 -4 -28 0 -34C4 -28 4 -18 0 -8Z" fill="{{gold-light}}" stroke="{{ink}}" stroke-width="2"/></g>')
b=''
for x,y,r,s in ((-10,-60,-45,0.8),(10,-60,45,0.8),(-6,-64,-20,0.9),(6,-64,22,0.9),(-14,-60,-70,0.7),(14,-60,70,0.7)):
    b+=leaf(x,y,r,s,"leaf-shade","leaf-shade","leaf")
b+=stem("M-4 -60C-10 -100 -20 -130 -24 -150",3)+stem("M6 -60C10 -110 16 -136 20 -160",3)
b+=spathe(-24,-150,-10,0.9)+spathe(20,-160,8,1.0)
b+=prizepot()
W('4190.svg',svg("Peace lily: glossy dark leaves and two white spathes with cream spadices, in a lilac prize pot with gold stars.","-60 -182 120 190",sc(0.78,b),0.34))

# 4240 flamingo flower (anthurium): shiny red heart spathes with yellow tails, heart leaves
def anth(x,y,rot,s):
    return (f'<g transform="translate({x} {y}) rotate({rot}) scale({s})"><path d="M0 0C-10 -6 -30 -10 -30 -26C-30 -40 -14 -44 0 -34C14 -44 30 -40 30 -26C30 -10 10 -6 0 0Z" fill="{{rose-shade}}" stroke="{{ink}}" stroke-width="3.5"/>'
            f'<path d="M-20 -30C-18 -36 -12 -38 -6 -36" fill="none" stroke="{{rose-light}}" stroke-width="3"/><path d="M0 -18C4 -30 10 -40 16 -46" fill="none" stroke="{{ink}}" stroke-width="8"/><path d="M0 -18C4 -30 10 -40 16 -46" fill="none" stroke="{{gold}}" stroke-width="4"/></g>')
b=''
for x,y,r,s in ((-12,-60,-50,0.75),(12,-60,50,0.75),(0,-62,-5,0.8)):
    b+=leaf(x,y,r,s)
b+=stem("M-4 -60C-12 -100 -22 -118 -26 -132",3)+stem("M6 -60C12 -100 20 -120 24 -140",3)
b+=anth(-26,-132,-20,1.0)+anth(24,-140,15,1.05)
b+=prizepot()
W('4240.svg',svg("Flamingo flower: shiny red heart-shaped spathes with golden tails above green leaves, in a lilac prize pot.","-56 -150 112 158",sc(0.78,b),0.34))

# 4241 ZZ plant: upright stems of glossy oval leaflets in pairs
b=''
for x0,top,lean in ((-14,-170,-30),(0,-190,0),(14,-176,28),(-4,-140,-12)):
    tx=x0+lean*0.6
    b+=stem(f"M{x0*0.4:.0f} -60Q{x0:.0f} -110 {tx:.0f} {top}",4)
    for k in range(6):
        t=0.3+k*0.12; x=x0*0.4+(tx-x0*0.4)*t; y=-60+(top+60)*t
        for sg in (-1,1):
            b+=f'<g transform="translate({x:.0f} {y:.0f}) rotate({sg*55+lean*0.5:.0f})"><path d="M0 0C-7 -6 -7 -20 0 -26C7 -20 7 -6 0 0Z" fill="{{leaf-shade}}" stroke="{{ink}}" stroke-width="2.5"/><path d="M-2 -18L0 -8" stroke="{{leaf-light}}" stroke-width="2"/></g>'
b+=prizepot()
W('4241.svg',svg("ZZ plant: upright stems of glossy dark oval leaflets in neat pairs, in a lilac prize pot with gold stars.","-60 -200 120 208",sc(0.75,b),0.34))
