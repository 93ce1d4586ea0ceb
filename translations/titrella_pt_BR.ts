<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>TfDilution</name>
    <message>
        <source>Dilution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Solve for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stock volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>final volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>final molarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stock molarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock &amp;molarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock &amp;volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>µl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final mola&amp;rity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final vol&amp;ume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solvent to &amp;add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dilution factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Solution Concentrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Titrella&quot; usage help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage help text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the usage help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfSolutions</name>
    <message>
        <source>Solution Concentrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemistry: Solution Concentrations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solute:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solute characteristic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mineral acid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>organic acid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mineral base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solute formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molecular weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molecular weight of the solute (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molecular weight (solute): grams per mole of the solute, summed over its formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solute density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g/ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solute quantity is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>molarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mol quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mass (weight)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solute quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solute quantity unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solvent name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solvent formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molecular weight of the solvent (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molecular weight (solvent): grams per mole of the solvent, summed over its formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solvent density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solvent volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution concentration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity (solute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity of solute (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity (solute): moles of solute in the solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentration (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentration: mass of solute per volume of solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mole percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mole percentage (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mole percentage: moles of solute per 100 moles of solute and solvent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity (solvent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity of solvent (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity (solvent): moles of solvent, its mass over its molecular weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molarity (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molarity: moles of solute per litre of solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass percentage (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass percentage: grams of solute per 100 g of solute and solvent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass (solute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass of solute (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass (solute): grams of solute in the solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molality (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molality: moles of solute per kilogram of solvent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume percentage (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume percentage: volume of solute per 100 volumes of solute and solvent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass (solvent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass of solvent (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass (solvent): the solvent density times the solvent volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normailty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normality (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normality: acid or base equivalents of the solute per litre of solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass-volume percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass-volume percentage (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass-volume percentage: solute per 100 ml of solution, in g, or in mg when chosen in Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mole fraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mole fraction of the solute (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mole fraction: moles of solute over the moles of solute and solvent together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentration unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg/ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg/L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g/L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute the results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Solvents list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Atomic mass values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Density values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculation values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Short list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Long list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &amp;formulas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;integers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2 decimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3 decimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4 decimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;5 decimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H2O &amp;density = 1 g/ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;m/v% in mg/100ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dilution…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfWorking</name>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working of the last Compute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the working window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
