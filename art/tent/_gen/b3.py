import os,sys; sys.path.insert(0,os.path.dirname(os.path.abspath(__file__))); from pl import *
# pillows sit on the sofa seat: foot (0,0)
b='''<path d="M-42 0C-48 -20 -46 -56 -40 -70C-20 -76 20 -76 40 -70C46 -56 48 -20 42 0C20 4 -20 4 -42 0Z" fill="{rose-light}" stroke="{ink}" stroke-width="4"/>
<clipPath id="g"><path d="M-42 0C-48 -20 -46 -56 -40 -70C-20 -76 20 -76 40 -70C46 -56 48 -20 42 0C20 4 -20 4 -42 0Z"/></clipPath>
<g clip-path="url(#g)"><g fill="{rose}" opacity="0.55">
<rect x="-50" y="-80" width="16" height="90"/><rect x="-18" y="-80" width="16" height="90"/><rect x="14" y="-80" width="16" height="90"/><rect x="46" y="-80" width="16" height="90"/>
<rect x="-50" y="-72" width="110" height="14"/><rect x="-50" y="-42" width="110" height="14"/><rect x="-50" y="-12" width="110" height="14"/></g>
<path d="M24 -74C40 -50 40 -20 30 4H50V-80Z" fill="{rose-shade}" opacity="0.4"/></g>

<circle cx="0" cy="-36" r="7" fill="{paper-light}" stroke="{ink}" stroke-width="3"/><circle cx="-2" cy="-37" r="1.5" fill="{ink}"/><circle cx="2" cy="-35" r="1.5" fill="{ink}"/>
<path d="M-30 -60C-28 -66 -22 -68 -16 -68" fill="none" stroke="{paper-light}" stroke-width="5"/>
'''
W('4250.svg',svg("Gingham button pillow: a square berry-check pillow with corner tufts and one button in its middle.","-60 -86 120 96",b,0.42))
b='''<circle cy="-40" r="40" fill="{teal}" stroke="{ink}" stroke-width="4"/>
<g fill="none" stroke="{teal-shade}" stroke-width="3">
<circle cy="-40" r="30"/><circle cy="-40" r="20"/><circle cy="-40" r="10"/></g>
<g fill="none" stroke="{teal-light}" stroke-width="2.5" stroke-dasharray="4 5"><circle cy="-40" r="35"/><circle cy="-40" r="25"/><circle cy="-40" r="15"/></g>
<path d="M14 -76A40 40 0 0 1 36 -20A40 40 0 0 1 12 -2" fill="none" stroke="{teal-shade}" stroke-width="7" opacity="0.6"/>
<circle cy="-40" r="5" fill="{gold}" stroke="{ink}" stroke-width="3"/>
<path d="M-26 -62A32 32 0 0 1 -8 -72" fill="none" stroke="{paper-light}" stroke-width="5"/>
<path d="M30 -8C38 -2 44 4 40 12M34 -10C44 -6 50 0 48 8" fill="none" stroke="{teal}" stroke-width="4"/>
'''
W('4260.svg',svg("Knitted round pillow: a plump teal round pillow knitted in rings, its yarn end trailing loose.","-52 -86 108 102",b,0.4))
b='''<path d="M-46 0C-52 -24 -44 -50 -20 -56C-8 -58 8 -58 20 -56C44 -50 52 -24 46 0C20 4 -20 4 -46 0Z" fill="{leaf}" stroke="{ink}" stroke-width="4"/>
<path d="M30 -52C46 -40 50 -20 46 0C36 2 28 2 20 2C34 -14 36 -36 30 -52Z" fill="{leaf-shade}"/>
<circle cx="-20" cy="-60" r="15" fill="{leaf}" stroke="{ink}" stroke-width="4"/><circle cx="20" cy="-60" r="15" fill="{leaf}" stroke="{ink}" stroke-width="4"/>
<circle cx="-20" cy="-60" r="8" fill="{paper-light}" stroke="{ink}" stroke-width="3"/><circle cx="20" cy="-60" r="8" fill="{paper-light}" stroke="{ink}" stroke-width="3"/>
<circle cx="-19" cy="-59" r="4" fill="{ink}"/><circle cx="21" cy="-59" r="4" fill="{ink}"/>
<path d="M-14 -34C-6 -26 6 -26 14 -34" fill="none" stroke="{ink}" stroke-width="4"/>
<ellipse cx="-30" cy="-30" rx="7" ry="4" fill="{rose}" opacity="0.7"/><ellipse cx="30" cy="-30" rx="7" ry="4" fill="{rose}" opacity="0.7"/>
<path d="M-38 -36C-36 -44 -30 -48 -24 -50" fill="none" stroke="{leaf-light}" stroke-width="5"/>
<path d="M-40 -4h80" stroke="{leaf-light}" stroke-width="3" stroke-dasharray="6 6"/>
'''
W('4261.svg',svg("Frog pillow: a soft green frog face with button eyes and rosy cheeks.","-56 -86 112 96",b,0.42))
