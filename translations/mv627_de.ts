<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a compiled help file, or it is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Install the program again so that talvo.chm is beside it.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The topic &lt;tt&gt;%1&lt;/tt&gt; is not in the help file.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mv627::CompareDialog</name>
    <message>
        <source>1 difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mv627::HelpWindow</name>
    <message>
        <source>Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mv627::PortSetupDialog</name>
    <message>
        <source>%1
Permission denied: your user must be a member of the group that owns this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Permission denied: your user must be a member of the group &quot;%2&quot; that owns this device (sudo usermod -aG %2 $USER, then log in again).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mv627::UiLanguage</name>
    <message>
        <source>System</source>
        <comment>language choice: whatever language the desktop uses</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
