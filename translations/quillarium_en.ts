<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutCredits.butt_close</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutCredits.tit_aboutcredits</name>
    <message>
        <source>About &amp; Credits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app.kEditClear</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app.kEditCopy</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app.kEditCut</name>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app.kEditPaste</name>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app.kEditSelectAll</name>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app.kFileQuit</name>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app.menu0_edit</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app.menu0_file</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app.menu0_window</name>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app.menu_closetab</name>
    <message>
        <source>Close Search or Browser Tab</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app.menu_connectserver</name>
    <message>
        <source>Connect to Server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app.menu_newquilwin</name>
    <message>
        <source>New Quillarium Client Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app.msg_firststeps</name>
    <message>
        <source>To set up a server: in the %1 window that opens now, type the server&apos;s name, address and port, and press OK. Then choose %2 &gt; %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app.msg_firstwritefailed</name>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2
Quillarium starts with default settings; OK in the Settings window tries to save them again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app.msg_needtosetup</name>
    <message>
        <source>Need to setup connection to Server - ask your administrator or read information on https://quillarium.example.org/setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gfs.buttcap_cancel</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gfs.ef_searchstring</name>
    <message>
        <source>Enter search string</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gfs.status_nodatabasetosearch</name>
    <message>
        <source>No database to search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gfs.status_writephrasetosearch</name>
    <message>
        <source>Write phrase to search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainWind.msg_frameseparator</name>
    <message>
        <source>The search text must not contain &quot;%1&quot;. Please remove it and search again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainWind.sot_advsearch</name>
    <message>
        <source>Advanced search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainWind.sot_basicsearch</name>
    <message>
        <source>Basic search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainWind.sot_filesonly</name>
    <message>
        <source>Files only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainWind.sot_foldersonly</name>
    <message>
        <source>Folders only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainWind.st_databases</name>
    <message>
        <source>Databases</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainWind.st_waitingserverresults</name>
    <message>
        <source>Waiting for results from server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainWind.status_caseinsensitive</name>
    <message>
        <source>Case insensitive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainWind.status_casesensitive</name>
    <message>
        <source>Case sensitive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainWind.status_opensqlhelp</name>
    <message>
        <source>Open SQL help window for more complex search ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainWind.status_prefwin</name>
    <message>
        <source>Settings window ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainWind.xt_browseheadings</name>
    <message>
        <source>Name; ; ;Size;Changed;Created;MacType;MacCreator;Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainWind.xt_searchheadings</name>
    <message>
        <source>Name; ; ;Size;Changed;Created;MacType;MacCreator;Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainWind.xt_showinbrowser</name>
    <message>
        <source>Show item in new Browser tab</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.fld_servername</name>
    <message>
        <source>Server name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.msg_mustnotbeempty</name>
    <message>
        <source>%1 must not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.msg_mustnotcontain</name>
    <message>
        <source>%1 must not contain %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.msg_pinglimit</name>
    <message>
        <source>%1 must be a whole number greater than 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.msg_portrange</name>
    <message>
        <source>%1 must be a whole number from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.msg_savefailed</name>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2
The previous settings file was left unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.part_linebreak</name>
    <message>
        <source>a line break</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.part_quote</name>
    <message>
        <source>a double quote</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.st_microseconds</name>
    <message>
        <source>microseconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.st_networktimeout</name>
    <message>
        <source>Network response timeout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.st_portnumber</name>
    <message>
        <source>Port number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.st_serverip</name>
    <message>
        <source>Server IP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.st_servers</name>
    <message>
        <source>Servers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.st_sl_addnew</name>
    <message>
        <source>Add as New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.st_sl_confirm</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.st_sl_remove</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.st_username</name>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsW.tit_preferences</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilsocket.msg_badport</name>
    <message>
        <source>The port XXXPORTXXX of server XXXSERVERIPXXX is not between 1 and 65535. Check the server&apos;s port in Preferences.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilsocket.msg_messagetoolarge</name>
    <message>
        <source>The server&apos;s answer is larger than XXXMBXXX MB. The connection was closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilsocket.status_closedbeforeresult</name>
    <message>
        <source>The server did not answer: connection closed before the result arrived</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilsocket.status_notconnected</name>
    <message>
        <source>The server did not answer: the connection could not be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilsocket.status_toolarge</name>
    <message>
        <source>The server&apos;s answer was too large: the connection was closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quiltimer.msg_connectionnoresponse</name>
    <message>
        <source>Connection to Server XXXSERVERIPXXX failed after XXXMICROSECSXXX microseconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quiltimer.status_notansweredyet</name>
    <message>
        <source>The server has not answered within the ping limit yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>smartwin.xt_createdafter</name>
    <message>
        <source>created after</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>smartwin.xt_createdbefore</name>
    <message>
        <source>created before</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>smartwin.xt_createdequalto</name>
    <message>
        <source>created is equal to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>smartwin.xt_equalto</name>
    <message>
        <source>equal to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>smartwin.xt_invisible</name>
    <message>
        <source>invisible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>smartwin.xt_lessthan</name>
    <message>
        <source>less than</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>smartwin.xt_modifiedafter</name>
    <message>
        <source>modified after</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>smartwin.xt_modifiedbefore</name>
    <message>
        <source>modified before</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>smartwin.xt_modifiedequalto</name>
    <message>
        <source>modified is equal to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>smartwin.xt_morethan</name>
    <message>
        <source>more than</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>smartwin.xt_namecontains</name>
    <message>
        <source>name contains ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>smartwin.xt_pathcontains</name>
    <message>
        <source>path contains ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>smartwin.xt_sizeinbytes</name>
    <message>
        <source>size in bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>smartwin.xt_visible</name>
    <message>
        <source>visible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
