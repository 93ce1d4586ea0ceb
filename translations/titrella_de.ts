<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Dilution</name>
    <message>
        <source>Missing or invalid stock molarity!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing or invalid stock volume!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing or invalid final molarity!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing or invalid final volume!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock molarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final molarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stock molarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stock volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>final molarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>final volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result is out of range!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dilution cannot raise the molarity!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solvent to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilution factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not computed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock volume = final molarity × final volume / stock molarity = %1 × %2 / %3 = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final volume = stock molarity × stock volume / final molarity = %1 × %2 / %3 = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final molarity = stock molarity × stock volume / final volume = %1 × %2 / %3 = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock molarity = final molarity × final volume / stock volume = %1 × %2 / %3 = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solvent to add = final volume − stock volume = %1 − %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilution factor = stock molarity / final molarity = %1 / %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mix</name>
    <message>
        <source>Row %1: missing or invalid number in &quot;%2&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: stock and wanted concentrations are in different kinds of unit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: the wanted concentration is above the stock!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixing stocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not computed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: volume = wanted × final volume / stock = %2 × %3 / %4 = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water = final volume = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water = final volume − stocks = %1 − (%2) = %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prepare</name>
    <message>
        <source>Data error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pure liquid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solution (% w/w)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing or invalid purity!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing or invalid density!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing or invalid mass fraction!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing or invalid concentration!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing or invalid volume!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result is out of range!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the solvent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weigh %1 %2 of %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dissolve it in about %1 %2 of %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour the solution into a %1 %2 volumetric flask, rinse in the rest and make up to the mark with %3 at 20 °C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put about %1 %2 of %3 into a %4 %5 volumetric flask.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure %1 %2 of %3 and add it slowly while stirring: the concentrated reagent goes into the solvent, never the other way round.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make up to the mark with %1 at 20 °C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopper the flask and mix well by turning it over several times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a hydrate: anhydrous %2 would need %3 %4. Do not confuse the two: weigh the hydrate as it is on the shelf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 cannot be measured to 1 %%: prepare a stronger stock solution and dilute it (Tools &gt; Dilution…).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing or invalid amount!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 in %3 %4 from %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass fraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentration wanted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molecular weight (reagent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molecular weight (solute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount of solute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent molarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water it brings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actually measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentration obtained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or make up to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepared by: ____________________</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not computed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>water of crystallisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molecular weight (reagent) = %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molecular weight (solute) = %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount of solute = concentration × volume = %1 = %2 M × %3 = %4 = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount of solute = concentration / molecular weight (solute) × volume = %1 / %2 g/mol × %3 = %4 = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure = amount × molecular weight (reagent) / purity = %1 × %2 g/mol / %3 = %4 g = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water it brings = amount × water of crystallisation = %1 × %2 g/mol = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anhydrous = amount × molecular weight (solute) = %1 × %2 = %3 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent molarity = 1000 × density × purity / molecular weight (solute) = 1000 × %1 × %2 / %3 = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure = amount / reagent molarity = %1 / %2 = %3 L = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reagent molarity = 10 × mass fraction × density / molecular weight (solute) = 10 × %1 × %2 / %3 = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water it brings = volume × density × (1 − mass fraction) = %1 ml × %2 × (1 − %3) = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A part of the reagent formula is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A coefficient of the reagent formula has no formula after it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A coefficient of the reagent formula is 0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Molecule error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid molecule formula!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reagent is only water: it holds no solute!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message>
        <source>Missing or invalid start concentration!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing or invalid dilution!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing or invalid number of tubes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing or invalid volume!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result is out of range!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilution series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tubes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume in each tube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diluent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tube %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not computed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer = tube volume / dilution = %1 / %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diluent = tube volume − transfer = %1 − %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tube 1 = start concentration × transfer / tube volume = %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tube %1 = tube %2 × transfer / tube volume = %3 = %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMixTable</name>
    <message>
        <source>Stock unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wanted unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>One step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>µM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ta&amp;ke from main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg/ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>µg/ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dilution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ubes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Volume in each tube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diluent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final &amp;volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Water to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start concentration unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tube volume unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute the series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water to add: the final volume less the stocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water to add (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final volume unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute the mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock molarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock molarity: moles of solute per litre of the stock solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock volume: volume of the stock solution to take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final molarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final molarity: moles of solute per litre of the diluted solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final volume: volume of the diluted solution, stock and solvent together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solvent to add: final volume minus stock volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilution factor: stock molarity divided by final molarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solvent to add (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilution factor (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock molarity unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock volume unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final molarity unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the molarity of the main window&apos;s last Compute, unrounded, while its results are up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute the dilution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the dilution window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Compute to update.</source>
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
