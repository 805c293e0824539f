<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AccountsSettingsTab</name>
    <message>
        <source>The calendar data could not be changed. Nothing was removed.</source>
        <translation>تعذّر تغيير بيانات التقويم. لم يُزَل شيء.</translation>
    </message>
    <message>
        <source>The calendar data is not open right now.</source>
        <translation>بيانات التقويم غير مفتوحة حاليًا.</translation>
    </message>
</context>
<context>
    <name>Agenda</name>
    <message>
        <source>%1 earlier</source>
        <translation>قبل %1</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 أخرى</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · متاح: %2</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · بقي %2</translation>
    </message>
    <message>
        <source>%1 · in %2</source>
        <translation>%1 · بعد %2</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · حتى %2</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>فترة تركيز</translation>
    </message>
    <message>
        <source>Focus blocks could not be read just now. Orvu will try again.</source>
        <translation>تعذّرت قراءة فترات التركيز حاليًا. سيحاول Orvu مجددًا.</translation>
    </message>
    <message>
        <source>Focus · %1 left</source>
        <translation>التركيز · بقي %1</translation>
    </message>
    <message>
        <source>Focus · until %1</source>
        <translation>التركيز · حتى %1</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>متاح حتى %1</translation>
    </message>
    <message>
        <source>Free until tomorrow %1</source>
        <translation>متاح حتى الغد %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>خلال %1</translation>
    </message>
    <message>
        <source>Linked to a task</source>
        <translation>مرتبط بمهمة</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>لا شيء آخر اليوم</translation>
    </message>
    <message>
        <source>Now · %1 left</source>
        <translation>الآن · بقي %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>يتداخل مع %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>حتى %1</translation>
    </message>
    <message>
        <source>Until %1 · next: %2 %3</source>
        <translation>حتى %1 · التالي: %2 %3</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>مكالمة فيديو</translation>
    </message>
</context>
<context>
    <name>AgendaDateRange</name>
    <message>
        <source>Today &amp; Tomorrow</source>
        <translation>اليوم وغدًا</translation>
    </message>
    <message>
        <source>Today only</source>
        <translation>اليوم فقط</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>1 day before (9:00 AM)</source>
        <translation>قبل يوم واحد (9:00 ص)</translation>
    </message>
    <message>
        <source>2 days before (9:00 AM)</source>
        <translation>قبل يومين (9:00 ص)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>On day of event (9:00 AM)</source>
        <translation>في يوم الحدث (9:00 ص)</translation>
    </message>
</context>
<context>
    <name>AppBootstrap</name>
    <message>
        <source>Orvu is still closing the damaged calendar data. Please try again in a moment.</source>
        <translation>ما زال Orvu يغلق بيانات التقويم التالفة. يُرجى المحاولة مجددًا بعد لحظات.</translation>
    </message>
</context>
<context>
    <name>AppMainMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;انتقال</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;نافذة</translation>
    </message>
    <message>
        <source>5 Days View</source>
        <translation>عرض 5 أيام</translation>
    </message>
    <message>
        <source>7 Days View</source>
        <translation>عرض 7 أيام</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>عن Orvu</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>أضف 5 دقائق</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>جدول الأعمال</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>أكبر</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>اجلب الكل إلى الأمام</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>انسخ</translation>
    </message>
    <message>
        <source>Copy an event or some text first.</source>
        <translation>انسخ حدثًا أو نصًا أولًا.</translation>
    </message>
    <message>
        <source>Copy some text first.</source>
        <translation>انسخ نصًا أولًا.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Desktop Widgets</source>
        <translation>تعذّر فتح ودجات سطح المكتب</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>عرض اليوم</translation>
    </message>
    <message>
        <source>Declined Events</source>
        <translation>الأحداث المرفوضة</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>الحجم الافتراضي</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Delete Selected Event</source>
        <translation>احذف الحدث المحدد</translation>
    </message>
    <message>
        <source>Desktop Widgets…</source>
        <translation>ودجات سطح المكتب…</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>أنهِ الجلسة</translation>
    </message>
    <message>
        <source>Eve&amp;nt</source>
        <translation>&amp;حدث</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be cut.</source>
        <translation>لا يمكن قص أحداث هذا التقويم.</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be deleted.</source>
        <translation>لا يمكن حذف أحداث هذا التقويم.</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>ت&amp;ركيز</translation>
    </message>
    <message>
        <source>Find Events…</source>
        <translation>ابحث عن أحداث…</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>تقرير التركيز</translation>
    </message>
    <message>
        <source>Go to Date…</source>
        <translation>انتقل إلى تاريخ…</translation>
    </message>
    <message>
        <source>Import .ics File…</source>
        <translation>استورد ملف .ics…</translation>
    </message>
    <message>
        <source>Inspector Editor</source>
        <translation>محرر المفتش</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>انضم إلى Discord</translation>
    </message>
    <message>
        <source>Join Next Meeting</source>
        <translation>انضم إلى الاجتماع التالي</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>صغّر</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>عرض الشهر</translation>
    </message>
    <message>
        <source>New Calendar…</source>
        <translation>تقويم جديد…</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>حدث جديد</translation>
    </message>
    <message>
        <source>Next Date Range</source>
        <translation>النطاق الزمني التالي</translation>
    </message>
    <message>
        <source>No focus session is running.</source>
        <translation>لا توجد جلسة تركيز قيد التشغيل.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>لا شيء لإعادته.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>لا شيء للتراجع عنه.</translation>
    </message>
    <message>
        <source>Open Selected Event</source>
        <translation>افتح الحدث المحدد</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t start its desktop widgets. Try again, or reinstall Orvu if this keeps happening.</source>
        <translation>تعذّر على Orvu تشغيل ودجات سطح المكتب. حاول مجددًا، أو أعد تثبيت Orvu إن تكرر ذلك.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>الصق</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>أوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Previous Date Range</source>
        <translation>النطاق الزمني السابق</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>أنهِ Orvu</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>أعد</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>أعد %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>حدّث</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استأنف</translation>
    </message>
    <message>
        <source>Right Sidebar Widgets</source>
        <translation>ودجات الشريط الجانبي الأيمن</translation>
    </message>
    <message>
        <source>Schedule Focus Block…</source>
        <translation>جدوِل فترة تركيز…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>حدّد الكل</translation>
    </message>
    <message>
        <source>Select All works in a text field.</source>
        <translation>يعمل «حدّد الكل» في حقل نصي.</translation>
    </message>
    <message>
        <source>Select an event first.</source>
        <translation>حدّد حدثًا أولًا.</translation>
    </message>
    <message>
        <source>Select an event or some text first.</source>
        <translation>حدّد حدثًا أو نصًا أولًا.</translation>
    </message>
    <message>
        <source>Select some text first.</source>
        <translation>حدّد نصًا أولًا.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Share Availability…</source>
        <translation>شارك التوفر…</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>أصغر</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>ابدأ الاستراحة</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>ابدأ التركيز</translation>
    </message>
    <message>
        <source>Start a focus session first.</source>
        <translation>ابدأ جلسة تركيز أولًا.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>Sync Diagnostics…</source>
        <translation>تشخيص المزامنة…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>تجري المزامنة…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>المهام</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>شروط الخدمة</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>حجم النص</translation>
    </message>
    <message>
        <source>The check-in offers 15 more minutes in the Focus panel.</source>
        <translation>يعرض التحقق 15 دقيقة إضافية في لوحة التركيز.</translation>
    </message>
    <message>
        <source>The focus block waits for your answer in the Focus panel.</source>
        <translation>تنتظر فترة التركيز ردّك في لوحة التركيز.</translation>
    </message>
    <message>
        <source>The focus timer isn&apos;t running in this window.</source>
        <translation>مؤقّت التركيز لا يعمل في هذه النافذة.</translation>
    </message>
    <message>
        <source>The paused phase still has its whole length.</source>
        <translation>ما زالت المرحلة المتوقفة مؤقتًا تحتفظ بمدتها كاملة.</translation>
    </message>
    <message>
        <source>There is no text to select.</source>
        <translation>لا يوجد نص لتحديده.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be copied.</source>
        <translation>لا يمكن نسخ هذا النوع من الأحداث.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be cut.</source>
        <translation>لا يمكن قص هذا النوع من الأحداث.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Toggle Left Sidebar</source>
        <translation>بدّل الشريط الجانبي الأيسر</translation>
    </message>
    <message>
        <source>Toggle Right Sidebar</source>
        <translation>بدّل الشريط الجانبي الأيمن</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>وقت التنقل</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>الكتابة</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>تراجع عن %1</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>عرض الأسبوع</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>مكان العمل</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>AppearanceMode</name>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Orvu can start without a window when you log in, so event reminders arrive even while it is closed.</source>
        <translation>يمكن أن يبدأ Orvu دون نافذة عند الولوج، لتصلك تذكيرات الأحداث حتى وهو مغلق.</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>شغّل في الخلفية عند الولوج</translation>
    </message>
    <message>
        <source>Run in the background at login?</source>
        <translation>أتشغّله في الخلفية عند الولوج؟</translation>
    </message>
</context>
<context>
    <name>AvailabilityFinder</name>
    <message>
        <source>A selected calendar belongs to an account that is no longer connected. Reconnect it and try again.</source>
        <translation>أحد التقاويم المحددة يتبع حسابًا لم يعد متصلًا. أعد توصيله وحاول مجددًا.</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Reconnect %2 or turn this calendar off in the sidebar.</source>
        <translation>تعذّر الوصول إلى %1. أعد توصيل %2 أو عطّل هذا التقويم في الشريط الجانبي.</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t access %n calendars in %1. Reconnect this Google account or turn those calendars off in the sidebar.</source>
        <translation>
            <numerusform>تعذّر الوصول إلى أي تقويم في %1. أعد توصيل حساب Google هذا أو عطّل تلك التقاويم في الشريط الجانبي.</numerusform>
            <numerusform>تعذّر الوصول إلى تقويم واحد في %1. أعد توصيل حساب Google هذا أو عطّل ذلك التقويم في الشريط الجانبي.</numerusform>
            <numerusform>تعذّر الوصول إلى تقويمين في %1. أعد توصيل حساب Google هذا أو عطّل هذين التقويمين في الشريط الجانبي.</numerusform>
            <numerusform>تعذّر الوصول إلى %n تقاويم في %1. أعد توصيل حساب Google هذا أو عطّل تلك التقاويم في الشريط الجانبي.</numerusform>
            <numerusform>تعذّر الوصول إلى %n تقويمًا في %1. أعد توصيل حساب Google هذا أو عطّل تلك التقاويم في الشريط الجانبي.</numerusform>
            <numerusform>تعذّر الوصول إلى %n تقويم في %1. أعد توصيل حساب Google هذا أو عطّل تلك التقاويم في الشريط الجانبي.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability. %1</source>
        <translation>تعذّر جلب التوفر. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Reconnect this Google account and try again.</source>
        <translation>تعذّر تضمين %1. أعد توصيل حساب Google هذا وحاول مجددًا.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>لا يوجد حساب Google متصل</translation>
    </message>
    <message>
        <source>No visible calendars</source>
        <translation>لا تقاويم مرئية</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>CalendarLabWeekCanvas</name>
    <message>
        <source>Experimental week · Read-only · Simplified event tiles; tasks and secondary time zone are not shown</source>
        <translation>أسبوع تجريبي · للقراءة فقط · بطاقات أحداث مبسّطة؛ لا تُعرض المهام ولا المنطقة الزمنية الثانوية</translation>
    </message>
</context>
<context>
    <name>CalendarListContent</name>
    <message>
        <source>Birthdays</source>
        <translation>أعياد الميلاد</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>التقاويم</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the calendar from the list: </source>
        <translation>تعذّرت إزالة التقويم من القائمة: </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar order: </source>
        <translation>تعذّر حفظ ترتيب التقاويم: </translation>
    </message>
    <message>
        <source>Couldn&apos;t show the removed calendars: </source>
        <translation>تعذّر عرض التقاويم المُزالة: </translation>
    </message>
    <message>
        <source>Couldn&apos;t update the task list: </source>
        <translation>تعذّر تحديث قائمة المهام: </translation>
    </message>
    <message>
        <source>Default calendar</source>
        <translation>التقويم الافتراضي</translation>
    </message>
    <message>
        <source>Delete Calendar…</source>
        <translation>احذف التقويم…</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>أتحذف «%1»؟</translation>
    </message>
    <message>
        <source>Demo mode shows made-up calendars: they have no settings at Google.</source>
        <translation>يعرض الوضع التجريبي تقاويم وهمية: ليس لها إعدادات في Google.</translation>
    </message>
    <message>
        <source>Event blocking</source>
        <translation>حجز الأحداث</translation>
    </message>
    <message>
        <source>Google Calendar settings</source>
        <translation>إعدادات تقويم Google</translation>
    </message>
    <message>
        <source>Make default calendar</source>
        <translation>اجعله التقويم الافتراضي</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>تعذّر على Orvu حفظ التغيير على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>أزل من القائمة</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>أعد التسمية</translation>
    </message>
    <message>
        <source>Show all calendars</source>
        <translation>اعرض كل التقاويم</translation>
    </message>
    <message>
        <source>Show only this calendar</source>
        <translation>اعرض هذا التقويم فقط</translation>
    </message>
    <message>
        <source>Show removed calendars</source>
        <translation>اعرض التقاويم المُزالة</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>المهام</translation>
    </message>
    <message>
        <source>Use the shared color</source>
        <translation>استخدم اللون المشترك</translation>
    </message>
</context>
<context>
    <name>CalendarListSidebar</name>
    <message>
        <source>Delete Calendar</source>
        <translation>احذف التقويم</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>الدعوات</translation>
    </message>
    <message>
        <source>This permanently deletes the calendar and all its events for everyone it is shared with. This can&apos;t be undone.</source>
        <translation>يحذف هذا التقويم وكل أحداثه نهائيًا لكل من يشاركه. لا يمكن التراجع عن هذا.</translation>
    </message>
</context>
<context>
    <name>CalendarOutline</name>
    <message>
        <source>New Calendar</source>
        <translation>تقويم جديد</translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation>أظهِر/أخفِ</translation>
    </message>
</context>
<context>
    <name>CalendarRenderData</name>
    <message>
        <source>%1 to %2</source>
        <translation>من %1 إلى %2</translation>
    </message>
</context>
<context>
    <name>DataMaintenance</name>
    <message>
        <source>Data Operation Failed</source>
        <translation>فشلت عملية البيانات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>DeveloperConfirmations</name>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Crash Now</source>
        <translation>أحدِث انهيارًا الآن</translation>
    </message>
    <message>
        <source>Freeze for 3 Seconds</source>
        <translation>جمّد لمدة 3 ثوانٍ</translation>
    </message>
    <message>
        <source>The app will intentionally stop responding for three seconds so %1 can validate app-hang reporting.</source>
        <translation>سيتوقف التطبيق عمدًا عن الاستجابة لثلاث ثوانٍ ليتمكن %1 من التحقق من الإبلاغ عن تجمّد التطبيق.</translation>
    </message>
    <message>
        <source>The app will intentionally terminate so %1 can validate crash handling and symbolication.</source>
        <translation>سيُنهى التطبيق عمدًا ليتمكن %1 من التحقق من معالجة الانهيار وترميزه.</translation>
    </message>
    <message>
        <source>Trigger diagnostics test crash?</source>
        <translation>أتطلق انهيارًا تجريبيًا للتشخيص؟</translation>
    </message>
    <message>
        <source>Trigger diagnostics test hang?</source>
        <translation>أتطلق تجمّدًا تجريبيًا للتشخيص؟</translation>
    </message>
</context>
<context>
    <name>DeveloperMenu</name>
    <message>
        <source>Developer</source>
        <translation>المطوّر</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>تجريبي</translation>
    </message>
    <message>
        <source>Large store: %1 calendars, %2 events, %3 with attendees, %4 recurring</source>
        <translation>مخزن كبير: %1 تقاويم، %2 أحداث، %3 بمشاركين، %4 متكررة</translation>
    </message>
    <message>
        <source>No large store counted</source>
        <translation>لم يُحصَ أي مخزن كبير</translation>
    </message>
    <message>
        <source>Refresh Large Store Counts</source>
        <translation>حدّث أعداد المخزن الكبير</translation>
    </message>
    <message>
        <source>Show Responsiveness Report…</source>
        <translation>اعرض تقرير الاستجابة…</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>Start Responsiveness Recording</source>
        <translation>ابدأ تسجيل الاستجابة</translation>
    </message>
    <message>
        <source>Stop Responsiveness Recording</source>
        <translation>أوقف تسجيل الاستجابة</translation>
    </message>
    <message>
        <source>Trigger Test Crash…</source>
        <translation>أطلق انهيارًا تجريبيًا…</translation>
    </message>
    <message>
        <source>Trigger Test Hang…</source>
        <translation>أطلق تجمّدًا تجريبيًا…</translation>
    </message>
    <message>
        <source>Week Renderer</source>
        <translation>عارض الأسبوع</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>يتطلب %1 تقويم Google أساسيًا قابلًا للتحرير.</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>مشغول</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Calendar default notifications</source>
        <translation>الإشعارات الافتراضية للتقويم</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>الوصول إلى جهات الاتصال معطّل</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>تابع</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>مخصص...</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>الظهور الافتراضي</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>لا يتكرر</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>الاستحقاق</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>كل يوم</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>كل شهر</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>كل أسبوع</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>كل سنة</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>وقت التركيز</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>متاح</translation>
    </message>
    <message>
        <source>List</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <translation>الوصول إلى الموقع معطّل</translation>
    </message>
    <message>
        <source>No notification</source>
        <translation>بلا إشعار</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>الإشعار</translation>
    </message>
    <message numerus="yes">
        <source>Notify %n minutes before</source>
        <translation>
            <numerusform>التنبيه قبل %n دقيقة</numerusform>
            <numerusform>التنبيه قبل دقيقة واحدة</numerusform>
            <numerusform>التنبيه قبل دقيقتين</numerusform>
            <numerusform>التنبيه قبل %n دقائق</numerusform>
            <numerusform>التنبيه قبل %n دقيقة</numerusform>
            <numerusform>التنبيه قبل %n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Notify at event time</source>
        <translation>التنبيه عند موعد الحدث</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>افتح الإعدادات</translation>
    </message>
    <message>
        <source>Orvu can include people saved on this computer. You can still type any email address or use Google suggestions without this access.</source>
        <translation>يستطيع Orvu تضمين الأشخاص المحفوظين على هذا الحاسوب. يظل بإمكانك كتابة أي عنوان بريد إلكتروني أو استخدام اقتراحات Google دون هذا الوصول.</translation>
    </message>
    <message>
        <source>Orvu uses your current location to estimate when to leave for this event.</source>
        <translation>يستخدم Orvu موقعك الحالي لتقدير موعد المغادرة إلى هذا الحدث.</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>خارج المكتب</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Review Settings</source>
        <translation>راجع الإعدادات</translation>
    </message>
    <message>
        <source>Starts in %1 · ends in %2</source>
        <translation>يبدأ خلال %1 · ينتهي خلال %2</translation>
    </message>
    <message>
        <source>Suggest people from Contacts</source>
        <translation>اقترح أشخاصًا من جهات الاتصال</translation>
    </message>
    <message>
        <source>The event will still be saved. You can enable location services for Orvu in your desktop&apos;s settings if you want leave-time alerts.</source>
        <translation>سيُحفظ الحدث على أي حال. يمكنك تفعيل خدمات الموقع لـ Orvu في إعدادات سطح مكتبك إن أردت تنبيهات موعد المغادرة.</translation>
    </message>
    <message>
        <source>Times are in %1</source>
        <translation>الأوقات بتوقيت %1</translation>
    </message>
    <message>
        <source>Turn on leave-time alerts</source>
        <translation>فعّل تنبيهات موعد المغادرة</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>مكان العمل</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>يمكنك مواصلة إضافة الضيوف يدويًا أو تفعيل جهات الاتصال لـ Orvu في الإعدادات.</translation>
    </message>
</context>
<context>
    <name>EventActionHandler</name>
    <message>
        <source>Action failed.</source>
        <translation>فشل الإجراء.</translation>
    </message>
</context>
<context>
    <name>EventContextMenu</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>كل الأحداث</translation>
    </message>
    <message>
        <source>Block on calendar</source>
        <translation>احجز في التقويم</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>لون التقويم</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>انسخ</translation>
    </message>
    <message>
        <source>Create event</source>
        <translation>أنشئ حدثًا</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>استنسخ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>حرّر</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>راسل المشاركين</translation>
    </message>
    <message>
        <source>Event color</source>
        <translation>لون الحدث</translation>
    </message>
    <message>
        <source>Move to Calendar</source>
        <translation>انقل إلى التقويم</translation>
    </message>
    <message>
        <source>Paste event</source>
        <translation>الصق الحدث</translation>
    </message>
    <message>
        <source>Propose new time</source>
        <translation>اقترح وقتًا جديدًا</translation>
    </message>
    <message>
        <source>Running late…</source>
        <translation>متأخر…</translation>
    </message>
    <message>
        <source>Show as Regular Event</source>
        <translation>اعرض كحدث عادي</translation>
    </message>
    <message>
        <source>Show as Routine</source>
        <translation>اعرض كروتين</translation>
    </message>
    <message>
        <source>This Event</source>
        <translation>هذا الحدث</translation>
    </message>
    <message>
        <source>This and Future Events</source>
        <translation>هذا الحدث والأحداث اللاحقة</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>ألغِ الحجز</translation>
    </message>
    <message>
        <source>✓ Calendar color</source>
        <translation>✓ لون التقويم</translation>
    </message>
</context>
<context>
    <name>EventDetailPopover</name>
    <message>
        <source>Birthdays</source>
        <translation>أعياد الميلاد</translation>
    </message>
</context>
<context>
    <name>EventEditorModel</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>%1 busy then</source>
        <translation>مشغول حينها: %1</translation>
    </message>
    <message>
        <source>Declined because I am out of office</source>
        <translation>مرفوض لأنني خارج المكتب</translation>
    </message>
    <message>
        <source>Declined because I need to focus</source>
        <translation>مرفوض لأنني بحاجة إلى التركيز</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>وقت التركيز</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>المنزل</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>المكتب</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Focus Time series. No changes were saved.</source>
        <translation>تعذّر على Orvu تحميل سلسلة وقت التركيز. لم تُحفظ أي تغييرات.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Out of Office series. No changes were saved.</source>
        <translation>تعذّر على Orvu تحميل سلسلة خارج المكتب. لم تُحفظ أي تغييرات.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Working Location series. No changes were saved.</source>
        <translation>تعذّر على Orvu تحميل سلسلة مكان العمل. لم تُحفظ أي تغييرات.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the birthday series. No changes were saved.</source>
        <translation>تعذّر على Orvu تحميل سلسلة أعياد الميلاد. لم تُحفظ أي تغييرات.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the complete recurring series. No changes were saved.</source>
        <translation>تعذّر على Orvu تحميل السلسلة المتكررة كاملة. لم تُحفظ أي تغييرات.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>تعذّر على Orvu تحميل السلسلة المتكررة. لم تُحفظ أي تغييرات.</translation>
    </message>
    <message>
        <source>Other location</source>
        <translation>مكان آخر</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>خارج المكتب</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>مكان العمل</translation>
    </message>
</context>
<context>
    <name>EventInspectorForm</name>
    <message>
        <source>Birthday</source>
        <translation>عيد ميلاد</translation>
    </message>
    <message>
        <source>Delete Event…</source>
        <translation>احذف الحدث…</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>حدث</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>وقت التركيز</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>دعوة</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>حدث جديد</translation>
    </message>
    <message>
        <source>Open in editor…</source>
        <translation>افتح في المحرر…</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>خارج المكتب</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>مكان العمل</translation>
    </message>
</context>
<context>
    <name>EventTitleSuggestion</name>
    <message>
        <source>Child</source>
        <translation>ابن/ابنة</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>حدث</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>التركيز: %1</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>اجتماع</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>أحد الوالدين</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>أخ/أخت</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>شخص ما</translation>
    </message>
    <message>
        <source>Wife/Husband</source>
        <translation>زوجة/زوج</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>العمل</translation>
    </message>
</context>
<context>
    <name>FocusBlockInspectorRows</name>
    <message>
        <source>(No title)</source>
        <translation>(بلا عنوان)</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>فترة تركيز</translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>ركّز على هذه المهمة</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>افتح الفترة</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>افتح المهمة</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>أزل الفترة</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>أوقف فترة التركيز</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>مهمة</translation>
    </message>
</context>
<context>
    <name>FocusBlockNotificationRequest</name>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · حتى %2</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — هل أُنجزت؟</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>انتهت فترة التركيز</translation>
    </message>
    <message>
        <source>Focus: %1 · until %2</source>
        <translation>التركيز: %1 · حتى %2</translation>
    </message>
</context>
<context>
    <name>FocusBlockPrompts</name>
    <message>
        <source>(No title)</source>
        <translation>(بلا عنوان)</translation>
    </message>
    <message>
        <source>Created as a busy block — this calendar doesn&apos;t allow Focus Time.</source>
        <translation>أُنشئت كفترة انشغال — لا يسمح هذا التقويم بوقت التركيز.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n upcoming blocks too?</source>
        <translation>
            <numerusform>أتحذف أيضًا %n فترة قادمة؟</numerusform>
            <numerusform>أتحذف أيضًا الفترة القادمة؟</numerusform>
            <numerusform>أتحذف أيضًا الفترتين القادمتين؟</numerusform>
            <numerusform>أتحذف أيضًا %n فترات قادمة؟</numerusform>
            <numerusform>أتحذف أيضًا %n فترة قادمة؟</numerusform>
            <numerusform>أتحذف أيضًا %n فترة قادمة؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the %1 block too?</source>
        <translation>أتحذف أيضًا فترة %1؟</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>أبقِ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>أزل</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n upcoming blocks?</source>
        <translation>
            <numerusform>أتزيل %n فترة قادمة؟</numerusform>
            <numerusform>أتزيل الفترة القادمة؟</numerusform>
            <numerusform>أتزيل الفترتين القادمتين؟</numerusform>
            <numerusform>أتزيل %n فترات قادمة؟</numerusform>
            <numerusform>أتزيل %n فترة قادمة؟</numerusform>
            <numerusform>أتزيل %n فترة قادمة؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the %1 block?</source>
        <translation>أتزيل فترة %1؟</translation>
    </message>
    <message>
        <source>“%1” is done. Its upcoming Focus time stays on your calendar unless you remove it.</source>
        <translation>اكتملت «%1». يبقى وقت التركيز القادم الخاص بها في تقويمك ما لم تُزله.</translation>
    </message>
    <message>
        <source>“%1” was deleted. Its upcoming Focus time stays on your calendar unless you delete it.</source>
        <translation>حُذفت «%1». يبقى وقت التركيز القادم الخاص بها في تقويمك ما لم تحذفه.</translation>
    </message>
</context>
<context>
    <name>FocusBlocks</name>
    <message>
        <source>Schedule Focus Blocks</source>
        <translation>جدوِل فترات التركيز</translation>
    </message>
</context>
<context>
    <name>FocusPlanning</name>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>لا فترات</numerusform>
            <numerusform>فترة واحدة</numerusform>
            <numerusform>فترتان</numerusform>
            <numerusform>%n فترات</numerusform>
            <numerusform>%n فترة</numerusform>
            <numerusform>%n فترة</numerusform>
        </translation>
    </message>
    <message>
        <source>All conflicting invitations</source>
        <translation>كل الدعوات المتعارضة</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>مشغول</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>فترة انشغال</translation>
    </message>
    <message>
        <source>Busy with %1. Drag a wider range.</source>
        <translation>مشغول بـ%1. اسحب نطاقًا أوسع.</translation>
    </message>
    <message>
        <source>Do not decline</source>
        <translation>لا ترفض</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>وقت التركيز</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>التركيز: %1</translation>
    </message>
    <message>
        <source>New conflicting invitations</source>
        <translation>الدعوات المتعارضة الجديدة</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>جدوِل</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>جدوِل %1</translation>
    </message>
    <message numerus="yes">
        <source>Schedule %n Blocks</source>
        <translation>
            <numerusform>جدوِل %n فترة</numerusform>
            <numerusform>جدوِل فترة واحدة</numerusform>
            <numerusform>جدوِل فترتين</numerusform>
            <numerusform>جدوِل %n فترات</numerusform>
            <numerusform>جدوِل %n فترة</numerusform>
            <numerusform>جدوِل %n فترة</numerusform>
        </translation>
    </message>
    <message>
        <source>Skips %1</source>
        <translation>يتخطى %1</translation>
    </message>
    <message>
        <source>Starts %1 (now %2)</source>
        <translation>يبدأ %1 (الآن %2)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
</context>
<context>
    <name>FocusSchedulePopover</name>
    <message>
        <source>(No title)</source>
        <translation>(بلا عنوان)</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>احجز</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>احجز %1</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>فترة انشغال</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Focus Time · declines new invites</source>
        <translation>وقت التركيز · يرفض الدعوات الجديدة</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>انقل إلى %1</translation>
    </message>
    <message>
        <source>Other time…</source>
        <translation>وقت آخر…</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>ابدأ بومودورو تلقائيًا</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>يبدأ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>When</source>
        <translation>الموعد</translation>
    </message>
</context>
<context>
    <name>FocusSessionLog</name>
    <message>
        <source>The focus history could not be cleared. Nothing was deleted; please try again.</source>
        <translation>تعذّر مسح سجل التركيز. لم يُحذف شيء؛ يُرجى المحاولة مجددًا.</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>لا أحداث أخرى طوال اليوم</numerusform>
            <numerusform>حدث آخر طوال اليوم</numerusform>
            <numerusform>حدثان آخران طوال اليوم</numerusform>
            <numerusform>%n أحداث أخرى طوال اليوم</numerusform>
            <numerusform>%n حدثًا آخر طوال اليوم</numerusform>
            <numerusform>%n حدث آخر طوال اليوم</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(بلا عنوان)</translation>
    </message>
    <message>
        <source>, all day</source>
        <translation>، طوال اليوم</translation>
    </message>
    <message>
        <source>Set work location</source>
        <translation>عيّن مكان العمل</translation>
    </message>
    <message>
        <source>Set working location for %1</source>
        <translation>عيّن مكان العمل لـ %1</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>لا ترسل</translation>
    </message>
    <message>
        <source>Guests can get an email about the new time. This is asked once while this event is open.</source>
        <translation>يمكن أن يتلقى الضيوف بريدًا إلكترونيًا عن الوقت الجديد. يُطرح هذا السؤال مرة واحدة ما دام هذا الحدث مفتوحًا.</translation>
    </message>
    <message>
        <source>Notify guests?</source>
        <translation>أتُشعر الضيوف؟</translation>
    </message>
    <message>
        <source>Send updates</source>
        <translation>أرسل التحديثات</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>All events in the series</source>
        <translation>كل أحداث السلسلة</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>هل تطبّق تغييراتك على هذا التكرار فقط أم على كل أحداث السلسلة؟ تحتفظ السلسلة بيومها في التقويم؛ ولا يُنقل إلا وقت الساعة والمدة المعدَّلان.</translation>
    </message>
    <message>
        <source>Awaiting response</source>
        <translation>بانتظار الرد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Custom Link</source>
        <translation>رابط مخصص</translation>
    </message>
    <message>
        <source>Custom Link…</source>
        <translation>رابط مخصص…</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>ربما</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>المنظِّم</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>ردّ على الحدث المتكرر</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>هذا الحدث فقط</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>هذا حدث متكرر</translation>
    </message>
    <message>
        <source>You</source>
        <translation>أنت</translation>
    </message>
</context>
<context>
    <name>InspectorLengthPopup</name>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>ساعة واحدة</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 د</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>ساعتان</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 د</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 د</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>المدة</translation>
    </message>
</context>
<context>
    <name>InvitationAlerts</name>
    <message>
        <source>%1 invited you to %2 — %3</source>
        <translation>دعاك %1 إلى %2 — %3</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>دعوة جديدة</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>شخص ما</translation>
    </message>
</context>
<context>
    <name>Invitations</name>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences, %1</source>
        <translation>
            <numerusform>%n مرة، %1</numerusform>
            <numerusform>مرة واحدة، %1</numerusform>
            <numerusform>مرتان، %1</numerusform>
            <numerusform>%n مرات، %1</numerusform>
            <numerusform>%n مرة، %1</numerusform>
            <numerusform>%n مرة، %1</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(بلا عنوان)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>من: %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>تجاهل الكل</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>متجاهَل</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>No ignored invitations</source>
        <translation>لا دعوات متجاهَلة</translation>
    </message>
    <message>
        <source>No invitations to answer</source>
        <translation>لا دعوات بانتظار الرد</translation>
    </message>
    <message>
        <source>Show more (%1/%2)</source>
        <translation>اعرض المزيد (%1/%2)</translation>
    </message>
    <message>
        <source>Unignore</source>
        <translation>ألغِ التجاهل</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>5 days view</source>
        <translation>عرض 5 أيام</translation>
    </message>
    <message>
        <source>7 days view</source>
        <translation>عرض 7 أيام</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <source>All shortcuts</source>
        <translation>كل الاختصارات</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>عرض اليوم</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>حرّر الحدث</translation>
    </message>
    <message>
        <source>Fewer shortcuts</source>
        <translation>اختصارات أقل</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>وقت التركيز</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>انتقل إلى تاريخ</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>عرض الشهر</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>التنقل</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>حدث جديد</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>النطاق التالي</translation>
    </message>
    <message>
        <source>Previous range</source>
        <translation>النطاق السابق</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>حدّث</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ابحث</translation>
    </message>
    <message>
        <source>Share availability</source>
        <translation>شارك التوفر</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>العروض</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>عرض الأسبوع</translation>
    </message>
</context>
<context>
    <name>LargeDatasetDebugLaunchView</name>
    <message>
        <source>Attach a profiler now, then open the calendar UI.</source>
        <translation>أرفق أداة تحليل الأداء الآن، ثم افتح واجهة التقويم.</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>المشاركون</translation>
    </message>
    <message>
        <source>Automatic sync, push, tray polling, and startup widget export are paused in this debug store.</source>
        <translation>المزامنة التلقائية والدفع والاستطلاع من اللوحة وتصدير الودجات عند البدء متوقفة مؤقتًا في مخزن التنقيح هذا.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>التقاويم</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>الأعداد</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>الأحداث</translation>
    </message>
    <message>
        <source>Large Dataset Debug Ready</source>
        <translation>التنقيح بمجموعة بيانات كبيرة جاهز</translation>
    </message>
    <message>
        <source>Open Calendar UI</source>
        <translation>افتح واجهة التقويم</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>ملف التعريف</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>المتكررة</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>المخزن</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>LocalRepeatRefusal</name>
    <message>
        <source>This repeat of “%1” can be changed on its own once your calendar has synced. To change every repeat, open the series&apos; first event.</source>
        <translation>يمكن تغيير هذا التكرار من «%1» وحده بمجرد مزامنة تقويمك. لتغيير كل التكرارات، افتح أول حدث في السلسلة.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calendar could not refresh. Retry</source>
        <translation>تعذّر تحديث التقويم. أعد المحاولة</translation>
    </message>
    <message>
        <source>Connect a Google account to add a calendar.</source>
        <translation>صِل حساب Google لإضافة تقويم.</translation>
    </message>
    <message>
        <source>Import .ics</source>
        <translation>استورد .ics</translation>
    </message>
    <message>
        <source>Opening your calendar…</source>
        <translation>يجري فتح تقويمك…</translation>
    </message>
    <message>
        <source>Orvu could not open your calendar.</source>
        <translation>تعذّر على Orvu فتح تقويمك.</translation>
    </message>
    <message>
        <source>Orvu is still opening your calendar.</source>
        <translation>ما زال Orvu يفتح تقويمك.</translation>
    </message>
    <message>
        <source>Orvu moves the damaged calendar data aside, where it stays, and starts with empty calendar data. Your Google calendars come back with the next sync; changes that were not sent to Google yet stay only in the file set aside.</source>
        <translation>ينقل Orvu بيانات التقويم التالفة جانبًا، حيث تبقى، ويبدأ ببيانات تقويم فارغة. تعود تقاويم Google مع المزامنة التالية؛ أما التغييرات التي لم تُرسل إلى Google بعد فتبقى في الملف المنحّى جانبًا فقط.</translation>
    </message>
    <message>
        <source>Restore Last Backup</source>
        <translation>استعد آخر نسخة احتياطية</translation>
    </message>
    <message>
        <source>Start Afresh</source>
        <translation>ابدأ من جديد</translation>
    </message>
    <message>
        <source>Start Afresh…</source>
        <translation>ابدأ من جديد…</translation>
    </message>
    <message>
        <source>Start with Empty Calendar Data?</source>
        <translation>أتبدأ ببيانات تقويم فارغة؟</translation>
    </message>
    <message>
        <source>The month view is not part of this build yet. Switch to Day or Week to see your events.</source>
        <translation>عرض الشهر ليس جزءًا من هذا الإصدار بعد. انتقل إلى عرض اليوم أو الأسبوع لرؤية أحداثك.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مجددًا</translation>
    </message>
</context>
<context>
    <name>MainWindowAvailability</name>
    <message>
        <source>No Google account connected</source>
        <translation>لا يوجد حساب Google متصل</translation>
    </message>
</context>
<context>
    <name>MainWindowBlocking</name>
    <message numerus="yes">
        <source>Block %n events?</source>
        <translation>
            <numerusform>أتحجز %n حدث؟</numerusform>
            <numerusform>أتحجز حدثًا واحدًا؟</numerusform>
            <numerusform>أتحجز حدثين؟</numerusform>
            <numerusform>أتحجز %n أحداث؟</numerusform>
            <numerusform>أتحجز %n حدثًا؟</numerusform>
            <numerusform>أتحجز %n حدث؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Block All</source>
        <translation>احجز الكل</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>انسخ التفاصيل</translation>
    </message>
    <message>
        <source>Copy event details to another account?</source>
        <translation>أتنسخ تفاصيل الحدث إلى حساب آخر؟</translation>
    </message>
    <message>
        <source>The blocking events in “%1” (%2) will show the title, location and notes. Anyone who can see that calendar can read them.</source>
        <translation>ستعرض أحداث الحجز في «%1» (%2) العنوان والمكان والملاحظات. ويمكن لكل من يرى ذلك التقويم قراءتها.</translation>
    </message>
    <message numerus="yes">
        <source>This creates %n new events in “%1”.</source>
        <translation>
            <numerusform>لن يُنشئ هذا أي حدث جديد في «%1».</numerusform>
            <numerusform>سيُنشئ هذا حدثًا جديدًا واحدًا في «%1».</numerusform>
            <numerusform>سيُنشئ هذا حدثين جديدين في «%1».</numerusform>
            <numerusform>سيُنشئ هذا %n أحداث جديدة في «%1».</numerusform>
            <numerusform>سيُنشئ هذا %n حدثًا جديدًا في «%1».</numerusform>
            <numerusform>سيُنشئ هذا %n حدث جديد في «%1».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowPopovers</name>
    <message>
        <source>Find a Time</source>
        <translation>ابحث عن وقت</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Break</source>
        <translation>استراحة</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>No events for today!</source>
        <translation>لا أحداث اليوم!</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>ينتهي</translation>
    </message>
    <message>
        <source>ends in %1h %2m</source>
        <translation>ينتهي خلال %1 س %2 د</translation>
    </message>
    <message>
        <source>ends in %1m</source>
        <translation>ينتهي خلال %1 د</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <translation>خلال %1 س %2 د</translation>
    </message>
    <message>
        <source>in %1m</source>
        <translation>خلال %1 د</translation>
    </message>
    <message>
        <source>in &lt;1m</source>
        <translation>خلال أقل من دقيقة</translation>
    </message>
    <message>
        <source>now</source>
        <translation>الآن</translation>
    </message>
</context>
<context>
    <name>MenuBarQuickAddView</name>
    <message>
        <source>Add</source>
        <translation>أضف</translation>
    </message>
    <message>
        <source>Add a date or time, e.g. “tomorrow 7pm”</source>
        <translation>أضف تاريخًا أو وقتًا، مثل «غدًا 7 م»</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>طوال اليوم</translation>
    </message>
    <message>
        <source>Connect a Google account to add events.</source>
        <translation>صِل حساب Google لإضافة أحداث.</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>حدث جديد</translation>
    </message>
    <message>
        <source>New event — Lunch tomorrow 12pm</source>
        <translation>حدث جديد — غداء غدًا 12 م</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>ما زال Orvu يفتح مخزن التقويم. حاول مجددًا بعد لحظات.</translation>
    </message>
</context>
<context>
    <name>MonthAgendaWidgetView</name>
    <message>
        <source>No upcoming events</source>
        <translation>لا أحداث قادمة</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>, all day</source>
        <translation>، طوال اليوم</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>علّمها غير منجزة</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>علّمها مكتملة</translation>
    </message>
    <message>
        <source>Working location, %1</source>
        <translation>مكان العمل، %1</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Accept</source>
        <translation>اقبل</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>ارفض</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>راسل المشاركين</translation>
    </message>
    <message>
        <source>Join Call</source>
        <translation>انضم إلى المكالمة</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>ربما</translation>
    </message>
    <message>
        <source>New invitation</source>
        <translation>دعوة جديدة</translation>
    </message>
    <message>
        <source>Running late (5 min)</source>
        <translation>متأخر (5 د)</translation>
    </message>
    <message>
        <source>Snooze 15 min</source>
        <translation>غفوة 15 د</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>غفوة 5 د</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>حان وقت المغادرة</translation>
    </message>
    <message>
        <source>Upcoming call</source>
        <translation>مكالمة قادمة</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>حدث قادم</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n calendars</source>
        <translation>
            <numerusform>%1 من %n تقويم</numerusform>
            <numerusform>%1 من تقويم واحد</numerusform>
            <numerusform>%1 من تقويمين</numerusform>
            <numerusform>%1 من %n تقاويم</numerusform>
            <numerusform>%1 من %n تقويمًا</numerusform>
            <numerusform>%1 من %n تقويم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>لا تقاويم</numerusform>
            <numerusform>تقويم واحد</numerusform>
            <numerusform>تقويمان</numerusform>
            <numerusform>%n تقاويم</numerusform>
            <numerusform>%n تقويمًا</numerusform>
            <numerusform>%n تقويم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps remaining</source>
        <translation>
            <numerusform>لم تبقَ أي خطوة</numerusform>
            <numerusform>بقيت خطوة واحدة</numerusform>
            <numerusform>بقيت خطوتان</numerusform>
            <numerusform>بقيت %n خطوات</numerusform>
            <numerusform>بقيت %n خطوة</numerusform>
            <numerusform>بقيت %n خطوة</numerusform>
        </translation>
    </message>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>بضعة أعداد مجهولة الهوية (بلا عنوان IP ولا حساب ولا بيانات تقويم). معطّلة افتراضيًا.</translation>
    </message>
    <message>
        <source>Add your calendar</source>
        <translation>أضف تقويمك</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1.</source>
        <translation>بالمتابعة، فإنك توافق على %1.</translation>
    </message>
    <message>
        <source>Checking invitations</source>
        <translation>يجري التحقق من الدعوات</translation>
    </message>
    <message>
        <source>Choose how Orvu helps you. You can change these settings later.</source>
        <translation>اختر كيف يساعدك Orvu. يمكنك تغيير هذه الإعدادات لاحقًا.</translation>
    </message>
    <message>
        <source>Connect Google Calendar from the sidebar to see and add your events. Choose how Orvu helps you; you can change these settings later.</source>
        <translation>صِل تقويم Google من الشريط الجانبي لرؤية أحداثك وإضافتها. اختر كيف يساعدك Orvu؛ يمكنك تغيير هذه الإعدادات لاحقًا.</translation>
    </message>
    <message>
        <source>Connect once to see your events and get started.</source>
        <translation>صِل حسابك مرة واحدة لرؤية أحداثك والبدء.</translation>
    </message>
    <message>
        <source>Connect your account. You&apos;re ready.</source>
        <translation>صِل حسابك، وستكون جاهزًا.</translation>
    </message>
    <message>
        <source>Connecting to Google</source>
        <translation>يجري الاتصال بـ Google</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>جهات الاتصال</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>الوصول إلى جهات الاتصال معطّل</translation>
    </message>
    <message>
        <source>Continue as %1</source>
        <translation>تابع باسم %1</translation>
    </message>
    <message>
        <source>Continue as Google account</source>
        <translation>تابع بحساب Google</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>تابع باستخدام Google</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>تقارير الانهيار والتجمّد دون حسابك أو اسم جهازك أو بيانات تقويمك. معطّلة افتراضيًا.</translation>
    </message>
    <message>
        <source>Don&apos;t miss upcoming events.</source>
        <translation>لا تفوّت الأحداث القادمة.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Downloading your calendars</source>
        <translation>يجري تنزيل تقاويمك</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>فعّل</translation>
    </message>
    <message>
        <source>Enable Contacts access in Settings.</source>
        <translation>فعّل الوصول إلى جهات الاتصال في الإعدادات.</translation>
    </message>
    <message>
        <source>Enable notifications for Orvu in Settings.</source>
        <translation>فعّل إشعارات Orvu في الإعدادات.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Faster Calendar Updates</source>
        <translation>تحديثات أسرع للتقويم</translation>
    </message>
    <message>
        <source>Faster calendar updates</source>
        <translation>تحديثات أسرع للتقويم</translation>
    </message>
    <message>
        <source>Find people in your Contacts app.</source>
        <translation>اعثر على الأشخاص في تطبيق جهات الاتصال.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Get changes from Google right away.</source>
        <translation>احصل على التغييرات من Google فورًا.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>تقويم Google</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>حساب Google</translation>
    </message>
    <message>
        <source>Google notifies our server to wake your computer. Events sync directly from Google.</source>
        <translation>يُخطر Google خادمنا لإيقاظ حاسوبك. تُزامَن الأحداث مباشرة من Google.</translation>
    </message>
    <message>
        <source>Google sign-in tokens are stored on your device.</source>
        <translation>تُحفظ رموز تسجيل الدخول إلى Google على جهازك.</translation>
    </message>
    <message>
        <source>Looking for your calendars</source>
        <translation>يجري البحث عن تقاويمك</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>تذكيرات الاجتماعات</translation>
    </message>
    <message>
        <source>No IP, account or calendar data. Off by default.</source>
        <translation>لا عنوان IP ولا بيانات حساب أو تقويم. معطّل افتراضيًا.</translation>
    </message>
    <message>
        <source>No account or calendar data. Off by default.</source>
        <translation>لا بيانات حساب أو تقويم. معطّل افتراضيًا.</translation>
    </message>
    <message>
        <source>No calendar is connected</source>
        <translation>لا يوجد تقويم متصل</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>الإشعارات معطّلة</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>افتح الإعدادات</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>أرسل تقارير الانهيار</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <translation>تقدم الإعداد</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>شارك أعداد الاستخدام المجهولة الهوية</translation>
    </message>
    <message>
        <source>Show reminders and invitation updates on this device.</source>
        <translation>اعرض التذكيرات وتحديثات الدعوات على هذا الجهاز.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>تخطَّ الآن</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>حدث خطأ ما.</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>شروط الخدمة</translation>
    </message>
    <message>
        <source>The calendar refresh did not finish. Check your connection and try again.</source>
        <translation>لم يكتمل تحديث التقويم. تحقّق من اتصالك وحاول مجددًا.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مجددًا</translation>
    </message>
    <message>
        <source>View and manage your calendar events.</source>
        <translation>اعرض أحداث تقويمك وأدِرها.</translation>
    </message>
    <message>
        <source>Welcome to Orvu</source>
        <translation>مرحبًا بك في Orvu</translation>
    </message>
    <message>
        <source>You can also skip this step and use Orvu without an account.</source>
        <translation>يمكنك أيضًا تخطي هذه الخطوة واستخدام Orvu دون حساب.</translation>
    </message>
    <message>
        <source>You can change these settings later.</source>
        <translation>يمكنك تغيير هذه الإعدادات لاحقًا.</translation>
    </message>
    <message>
        <source>Your Google Calendar, at home on your desktop.</source>
        <translation>تقويم Google الخاص بك، في بيته على سطح مكتبك.</translation>
    </message>
    <message>
        <source>Your Google Calendar.
At home on your desktop.</source>
        <translation>تقويم Google الخاص بك.
في بيته على سطح مكتبك.</translation>
    </message>
    <message>
        <source>Your calendar is ready</source>
        <translation>تقويمك جاهز</translation>
    </message>
</context>
<context>
    <name>OrvuAccounts</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>حدث خطأ غير معروف.</translation>
    </message>
    <message>
        <source>Orvu couldn’t finish connecting your Google account. Please try again.</source>
        <translation>تعذّر على Orvu إتمام توصيل حساب Google. يُرجى المحاولة مجددًا.</translation>
    </message>
    <message>
        <source>Orvu couldn’t sign out %1. Its local calendar data was not removed. %2</source>
        <translation>تعذّر على Orvu تسجيل خروج %1. لم تُزَل بيانات التقويم المحلية الخاصة به. %2</translation>
    </message>
    <message>
        <source>Orvu removed %1 from this computer, but couldn’t tell Google to end its access to the account. You can remove Orvu’s access in your Google Account’s security settings.</source>
        <translation>أزال Orvu %1 من هذا الحاسوب، لكنه تعذّر عليه إبلاغ Google بإنهاء وصوله إلى الحساب. يمكنك إزالة وصول Orvu من إعدادات الأمان في حساب Google.</translation>
    </message>
    <message>
        <source>Orvu signed out %1, but its local calendar data could not be removed. %2</source>
        <translation>سجّل Orvu خروج %1، لكن تعذّرت إزالة بيانات التقويم المحلية الخاصة به. %2</translation>
    </message>
    <message>
        <source>Sign-in was canceled.</source>
        <translation>أُلغي تسجيل الدخول.</translation>
    </message>
    <message>
        <source>This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own Google client in Settings › Accounts.</source>
        <translation>لم يُعدّ تسجيل الدخول إلى Google في هذه النسخة من Orvu بعد. لتوصيل تقويم Google، أضف عميل Google الخاص بك في الإعدادات › الحسابات.</translation>
    </message>
    <message>
        <source>Your computer seems to be offline. Check your internet connection, then try again.</source>
        <translation>يبدو أن حاسوبك غير متصل. تحقق من اتصالك بالإنترنت، ثم حاول مجددًا.</translation>
    </message>
</context>
<context>
    <name>OrvuAutomation</name>
    <message>
        <source>%1 doesn’t invite you, so Orvu has no answer to give.</source>
        <translation>لم يدعُك %1، لذا ليس لدى Orvu ردّ يقدّمه.</translation>
    </message>
    <message>
        <source>%1 has no meeting link to join.</source>
        <translation>ليس لدى %1 رابط اجتماع للانضمام.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>اقبل</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>مقبول</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>أضف مهمة</translation>
    </message>
    <message>
        <source>Add an email address for %1 to invite them.</source>
        <translation>أضف عنوان بريد إلكتروني لـ %1 لدعوته.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>التقاويم</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>ملغى</translation>
    </message>
    <message>
        <source>Changing All Day for an entire recurring series isn’t supported yet. No changes were saved.</source>
        <translation>تغيير «طوال اليوم» لسلسلة متكررة كاملة غير مدعوم بعد. لم تُحفظ أي تغييرات.</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>مؤكد</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>أنشئ حدثًا</translation>
    </message>
    <message>
        <source>Create this event and invite its guests?</source>
        <translation>أتُنشئ هذا الحدث وتدعو ضيوفه؟</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>ارفض</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>Delete this event from Orvu?</source>
        <translation>أتحذف هذا الحدث من Orvu؟</translation>
    </message>
    <message>
        <source>Event added in Orvu.</source>
        <translation>أُضيف الحدث في Orvu.</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>انضم إلى الاجتماع</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>ربما</translation>
    </message>
    <message>
        <source>More than one task list is named %1. Specify its account or list ID.</source>
        <translation>هناك أكثر من قائمة مهام باسم %1. حدّد حسابها أو معرّف القائمة.</translation>
    </message>
    <message>
        <source>No Google account is connected to Orvu.</source>
        <translation>لا يوجد حساب Google متصل بـ Orvu.</translation>
    </message>
    <message>
        <source>Opened Quick Add in Orvu.</source>
        <translation>فُتحت الإضافة السريعة في Orvu.</translation>
    </message>
    <message>
        <source>Opening the meeting.</source>
        <translation>يجري فتح الاجتماع.</translation>
    </message>
    <message>
        <source>Orvu can answer an invitation only with “accepted”, “declined” or “tentative”, not %1.</source>
        <translation>لا يستطيع Orvu الرد على دعوة إلا بـ «accepted» أو «declined» أو «tentative»، وليس %1.</translation>
    </message>
    <message>
        <source>Orvu can change this event or the whole series. Choose one of them.</source>
        <translation>يستطيع Orvu تغيير هذا الحدث أو السلسلة كلها. اختر أحدهما.</translation>
    </message>
    <message>
        <source>Orvu can delete one event at a time from automation. Open Orvu to change a whole series.</source>
        <translation>يستطيع Orvu حذف حدث واحد في كل مرة عبر الأتمتة. افتح Orvu لتغيير سلسلة كاملة.</translation>
    </message>
    <message>
        <source>Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren’t supported.</source>
        <translation>يستطيع Orvu تكرار حدث يوميًا أو أسبوعيًا أو شهريًا أو سنويًا. قواعد التكرار الأخرى غير مدعومة.</translation>
    </message>
    <message>
        <source>Orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google Tasks.</source>
        <translation>لا يستطيع Orvu إضافة صور أو وسوم أو روابط أو أعلام أو تكرار أو أقسام أو مُشغِّلات موقع إلى Google Tasks.</translation>
    </message>
    <message>
        <source>Orvu can’t add events to that calendar. Choose a calendar you can edit.</source>
        <translation>لا يستطيع Orvu إضافة أحداث إلى ذلك التقويم. اختر تقويمًا يمكنك تحريره.</translation>
    </message>
    <message>
        <source>Orvu can’t change this kind of event from automation. Open Orvu to edit it.</source>
        <translation>لا يستطيع Orvu تغيير هذا النوع من الأحداث عبر الأتمتة. افتح Orvu لتحريره.</translation>
    </message>
    <message>
        <source>Orvu can’t delete %1: you can only read its calendar.</source>
        <translation>لا يستطيع Orvu حذف %1: يمكنك قراءة تقويمه فقط.</translation>
    </message>
    <message>
        <source>Orvu can’t move a recurring series to another calendar from automation. Open Orvu to move it.</source>
        <translation>لا يستطيع Orvu نقل سلسلة متكررة إلى تقويم آخر عبر الأتمتة. افتح Orvu لنقلها.</translation>
    </message>
    <message>
        <source>Orvu could not finish this request.</source>
        <translation>تعذّر على Orvu إتمام هذا الطلب.</translation>
    </message>
    <message>
        <source>Orvu could not read a date or a title out of %1.</source>
        <translation>تعذّر على Orvu استخراج تاريخ أو عنوان من %1.</translation>
    </message>
    <message>
        <source>Orvu could not save the event.</source>
        <translation>تعذّر على Orvu حفظ الحدث.</translation>
    </message>
    <message>
        <source>Orvu could not save the event: %1</source>
        <translation>تعذّر على Orvu حفظ الحدث: %1</translation>
    </message>
    <message>
        <source>Orvu could not save the task: %1</source>
        <translation>تعذّر على Orvu حفظ المهمة: %1</translation>
    </message>
    <message>
        <source>Orvu couldn’t hand the meeting link of %1 to the desktop.</source>
        <translation>تعذّر على Orvu تسليم رابط اجتماع %1 إلى سطح المكتب.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>تعذّر على Orvu تحميل السلسلة المتكررة. لم تُحفظ أي تغييرات.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>تعذّر على Orvu حفظ الحدث.</translation>
    </message>
    <message>
        <source>Orvu has no event with identifier %1.</source>
        <translation>لا يوجد لدى Orvu حدث بالمعرّف %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list named %1.</source>
        <translation>لا توجد لدى Orvu قائمة مهام باسم %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list to add this to.</source>
        <translation>لا توجد لدى Orvu قائمة مهام لإضافة هذا إليها.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar named %1.</source>
        <translation>لا يوجد لدى Orvu تقويم قابل للكتابة باسم %1.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>لا يوجد لدى Orvu تقويم قابل للكتابة لإضافة هذا إليه.</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>ما زال Orvu يفتح مخزن التقويم. حاول مجددًا بعد لحظات.</translation>
    </message>
    <message>
        <source>Orvu needs a place name or an address for the location.</source>
        <translation>يحتاج Orvu إلى اسم مكان أو عنوان للموقع.</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>إضافة سريعة</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>ردّ على الحدث</translation>
    </message>
    <message>
        <source>Response saved in Orvu.</source>
        <translation>حُفظ الرد في Orvu.</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>اعرض توفري</translation>
    </message>
    <message>
        <source>Specify both the task list ID and its connected account email.</source>
        <translation>حدّد معرّف قائمة المهام وبريد حسابها المتصل كليهما.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>ابدأ التركيز</translation>
    </message>
    <message>
        <source>Task added in Orvu.</source>
        <translation>أُضيفت المهمة في Orvu.</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>قوائم المهام</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>مبدئي</translation>
    </message>
    <message>
        <source>That event is no longer in Orvu.</source>
        <translation>لم يعد ذلك الحدث موجودًا في Orvu.</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>يجب أن ينتهي الحدث بعد بدئه.</translation>
    </message>
    <message>
        <source>The event needs a title.</source>
        <translation>يحتاج الحدث إلى عنوان.</translation>
    </message>
    <message>
        <source>The repeat rule belongs to the whole series. Choose all events in the series to change it.</source>
        <translation>قاعدة التكرار تخص السلسلة كلها. اختر كل أحداث السلسلة لتغييرها.</translation>
    </message>
    <message>
        <source>The task was saved, but Orvu could not hand it back to the automation.</source>
        <translation>حُفظت المهمة، لكن تعذّر على Orvu إعادتها إلى الأتمتة.</translation>
    </message>
    <message>
        <source>Today’s Events</source>
        <translation>أحداث اليوم</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>الأحداث القادمة</translation>
    </message>
    <message>
        <source>Update this event and notify its guests?</source>
        <translation>أتحدّث هذا الحدث وتُشعر ضيوفه؟</translation>
    </message>
    <message>
        <source>You can’t change this event. Only its organizer can edit it.</source>
        <translation>لا يمكنك تغيير هذا الحدث. لا يحرره إلا منظِّمه.</translation>
    </message>
    <message>
        <source>this guest</source>
        <translation>هذا الضيف</translation>
    </message>
</context>
<context>
    <name>OrvuCli</name>
    <message>
        <source>%1 (invitation)</source>
        <translation>%1 (دعوة)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1</numerusform>
            <numerusform>%1 وآخر</numerusform>
            <numerusform>%1 وآخران</numerusform>
            <numerusform>%1 و%n أخرى</numerusform>
            <numerusform>%1 و%n أخرى</numerusform>
            <numerusform>%1 و%n أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>أضف مهمة</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>طوال اليوم</translation>
    </message>
    <message>
        <source>Also draw the answer’s snippet into the PNG file</source>
        <translation>ارسم أيضًا بطاقة الإجابة في ملف PNG</translation>
    </message>
    <message>
        <source>Also show the answer as a desktop notification</source>
        <translation>اعرض الإجابة أيضًا كإشعار على سطح المكتب</translation>
    </message>
    <message>
        <source>Also show the day’s sentence as a desktop notification (with the card’s buttons when Orvu is running)</source>
        <translation>اعرض جملة اليوم أيضًا كإشعار على سطح المكتب (مع أزرار البطاقة عندما يكون Orvu قيد التشغيل)</translation>
    </message>
    <message>
        <source>Answer for this moment (ISO 8601 with a zone) instead of now</source>
        <translation>أجب عن هذه اللحظة (ISO 8601 مع منطقة زمنية) بدلًا من الآن</translation>
    </message>
    <message>
        <source>Asked Orvu to show its window.</source>
        <translation>طُلب من Orvu إظهار نافذته.</translation>
    </message>
    <message>
        <source>Asked Orvu to show the event.</source>
        <translation>طُلب من Orvu إظهار الحدث.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>التقاويم</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>الأوامر:</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>أنشئ حدثًا في التقويم</translation>
    </message>
    <message>
        <source>Creates an event in Orvu, with guests, a repeat rule or a place</source>
        <translation>يُنشئ حدثًا في Orvu، مع ضيوف أو قاعدة تكرار أو مكان</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>احذف الحدث</translation>
    </message>
    <message>
        <source>Draw the PNG at N pixels a point (1 to 4; 1 when absent)</source>
        <translation>ارسم ملف PNG بمقدار N بكسل لكل نقطة (من 1 إلى 4؛ 1 عند الإغفال)</translation>
    </message>
    <message>
        <source>Draw the PNG in dark colours</source>
        <translation>ارسم ملف PNG بألوان داكنة</translation>
    </message>
    <message>
        <source>Draw the snippet’s buttons in the PNG</source>
        <translation>ارسم أزرار البطاقة في ملف PNG</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>مستحقة اليوم</translation>
    </message>
    <message>
        <source>End the options</source>
        <translation>أنهِ الخيارات</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed (also when Orvu is not running), 2 bad usage.</source>
        <translation>حالة الخروج: 0 نجاح، 1 فشل (وكذلك عندما لا يعمل Orvu)، 2 استخدام خاطئ.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation>وقت الفراغ</translation>
    </message>
    <message>
        <source>Go ahead without asking</source>
        <translation>نفّذ دون سؤال</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>انضم إلى الاجتماع</translation>
    </message>
    <message>
        <source>List your calendars (from what Orvu last saved; works with Orvu closed)</source>
        <translation>اسرد تقاويمك (مما حفظه Orvu آخر مرة؛ يعمل وOrvu مغلق)</translation>
    </message>
    <message>
        <source>No event matches ‘%1’.</source>
        <translation>لا حدث يطابق «%1».</translation>
    </message>
    <message numerus="yes">
        <source>No saved events have the ids %1.</source>
        <translation>
            <numerusform>لا توجد أحداث محفوظة بالمعرّفات %1.</numerusform>
            <numerusform>لا يوجد حدث محفوظ بالمعرّف %1.</numerusform>
            <numerusform>لا توجد أحداث محفوظة بالمعرّفين %1.</numerusform>
            <numerusform>لا توجد أحداث محفوظة بالمعرّفات %1.</numerusform>
            <numerusform>لا توجد أحداث محفوظة بالمعرّفات %1.</numerusform>
            <numerusform>لا توجد أحداث محفوظة بالمعرّفات %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No upcoming events.</source>
        <translation>لا أحداث قادمة.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>لم يُغيَّر شيء.</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>افتح الحدث</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>افتح Orvu</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Orvu did not answer in time.</source>
        <translation>لم يُجب Orvu في الوقت المحدد.</translation>
    </message>
    <message>
        <source>Orvu gave an answer this orvu-cli cannot read.</source>
        <translation>أعاد Orvu إجابة لا يستطيع orvu-cli هذا قراءتها.</translation>
    </message>
    <message>
        <source>Orvu is not running.</source>
        <translation>Orvu لا يعمل.</translation>
    </message>
    <message>
        <source>Print results as JSON, failures as a JSON error object</source>
        <translation>اطبع النتائج بتنسيق JSON، والإخفاقات ككائن خطأ JSON</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>إضافة سريعة</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>ردّ على الحدث</translation>
    </message>
    <message>
        <source>Schedule Event</source>
        <translation>جدوِل حدثًا</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>اعرض توفري</translation>
    </message>
    <message>
        <source>Show the free slots of the coming days</source>
        <translation>اعرض الفترات المتاحة في الأيام القادمة</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>اعرض الإصدار</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>اعرض هذه المساعدة</translation>
    </message>
    <message>
        <source>Show this help; COMMAND --help shows a command&apos;s</source>
        <translation>اعرض هذه المساعدة؛ يعرض COMMAND --help مساعدة الأمر</translation>
    </message>
    <message>
        <source>Show today’s events (from what Orvu last saved; works with Orvu closed)</source>
        <translation>اعرض أحداث اليوم (مما حفظه Orvu آخر مرة؛ يعمل وOrvu مغلق)</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>ابدأ التركيز</translation>
    </message>
    <message>
        <source>Start a focus session on the pomodoro timer</source>
        <translation>ابدأ جلسة تركيز على مؤقت بومودورو</translation>
    </message>
    <message>
        <source>Stop Focus</source>
        <translation>أوقف التركيز</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>قوائم المهام</translation>
    </message>
    <message>
        <source>The answer could not be shown as a notification.</source>
        <translation>تعذّر عرض الإجابة كإشعار.</translation>
    </message>
    <message>
        <source>The picture could not be written to ‘%1’ (%2).</source>
        <translation>تعذّرت كتابة الصورة في «%1» (%2).</translation>
    </message>
    <message>
        <source>This answer has no snippet this orvu-cli can draw.</source>
        <translation>ليس لهذه الإجابة بطاقة يستطيع orvu-cli هذا رسمها.</translation>
    </message>
    <message>
        <source>This answer has no snippet to draw.</source>
        <translation>ليس لهذه الإجابة بطاقة لرسمها.</translation>
    </message>
    <message>
        <source>This orvu-cli cannot draw pictures.</source>
        <translation>لا يستطيع orvu-cli هذا رسم الصور.</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>الأحداث القادمة</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>الاستخدام: %1</translation>
    </message>
    <message>
        <source>end after N events</source>
        <translation>انتهِ بعد N من الأحداث</translation>
    </message>
    <message>
        <source>end on this day</source>
        <translation>انتهِ في هذا اليوم</translation>
    </message>
    <message>
        <source>events takes --search or ids, not both</source>
        <translation>يقبل events الخيار --search أو المعرّفات، لا كليهما</translation>
    </message>
    <message>
        <source>every N days, weeks, months or years</source>
        <translation>كل N من الأيام أو الأسابيع أو الأشهر أو السنوات</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>لم يُحدَّد أمر</translation>
    </message>
    <message>
        <source>repeat the event</source>
        <translation>كرّر الحدث</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>مثل %1</translation>
    </message>
    <message>
        <source>the weekdays a weekly event falls on</source>
        <translation>أيام الأسبوع التي يقع فيها حدث أسبوعي</translation>
    </message>
    <message>
        <source>unknown command ‘%1’</source>
        <translation>أمر غير معروف «%1»</translation>
    </message>
    <message>
        <source>unknown option ‘%1’</source>
        <translation>خيار غير معروف «%1»</translation>
    </message>
    <message>
        <source>where the event takes place</source>
        <translation>مكان انعقاد الحدث</translation>
    </message>
</context>
<context>
    <name>OrvuCore</name>
    <message>
        <source>%1 asked for your account&apos;s sign-in again. Sign in and try again.</source>
        <translation>طلب %1 تسجيل الدخول إلى حسابك مجددًا. سجّل الدخول وحاول مجددًا.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find it. It may have been deleted elsewhere.</source>
        <translation>لم يعثر %1 على العنصر. ربما حُذف من مكان آخر.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t accept the change.</source>
        <translation>لم يقبل %1 التغيير.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time. Try again in a moment.</source>
        <translation>لم يستجب %1 في الوقت المحدد. حاول مجددًا بعد لحظات.</translation>
    </message>
    <message>
        <source>%1 is getting too many requests. Try again in a few minutes.</source>
        <translation>يتلقى %1 طلبات كثيرة جدًا. حاول مجددًا بعد بضع دقائق.</translation>
    </message>
    <message>
        <source>%1 is having trouble right now. Try again later.</source>
        <translation>يواجه %1 مشكلة حاليًا. حاول مجددًا لاحقًا.</translation>
    </message>
    <message>
        <source>%1 refused the change: your account may not have permission for it.</source>
        <translation>رفض %1 التغيير: ربما لا يملك حسابك إذنًا بذلك.</translation>
    </message>
    <message>
        <source>%1&apos;s answer couldn&apos;t be read. Try again later.</source>
        <translation>تعذّرت قراءة ردّ %1. حاول مجددًا لاحقًا.</translation>
    </message>
    <message>
        <source>%lld no</source>
        <translation>لا: %lld</translation>
    </message>
    <message>
        <source>%lld yes</source>
        <translation>نعم: %lld</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld س</translation>
    </message>
    <message>
        <source>%lldh %lldm before</source>
        <translation>قبل %lld س %lld د</translation>
    </message>
    <message>
        <source>%lldh %lldmin</source>
        <translation>%lld س %lld د</translation>
    </message>
    <message>
        <source>%lldmin</source>
        <translation>%lld د</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>منذ %n يوم</numerusform>
            <numerusform>منذ يوم واحد</numerusform>
            <numerusform>منذ يومين</numerusform>
            <numerusform>منذ %n أيام</numerusform>
            <numerusform>منذ %n يومًا</numerusform>
            <numerusform>منذ %n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before</source>
        <translation>
            <numerusform>قبل %n يوم</numerusform>
            <numerusform>قبل يوم واحد</numerusform>
            <numerusform>قبل يومين</numerusform>
            <numerusform>قبل %n أيام</numerusform>
            <numerusform>قبل %n يومًا</numerusform>
            <numerusform>قبل %n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>لا ضيوف</numerusform>
            <numerusform>ضيف واحد</numerusform>
            <numerusform>ضيفان</numerusform>
            <numerusform>%n ضيوف</numerusform>
            <numerusform>%n ضيفًا</numerusform>
            <numerusform>%n ضيف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours before</source>
        <translation>
            <numerusform>قبل %n ساعة</numerusform>
            <numerusform>قبل ساعة واحدة</numerusform>
            <numerusform>قبل ساعتين</numerusform>
            <numerusform>قبل %n ساعات</numerusform>
            <numerusform>قبل %n ساعة</numerusform>
            <numerusform>قبل %n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min before</source>
        <translation>
            <numerusform>قبل %n دقيقة</numerusform>
            <numerusform>قبل دقيقة واحدة</numerusform>
            <numerusform>قبل دقيقتين</numerusform>
            <numerusform>قبل %n دقائق</numerusform>
            <numerusform>قبل %n دقيقة</numerusform>
            <numerusform>قبل %n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>قبل %n دقيقة</numerusform>
            <numerusform>قبل دقيقة واحدة</numerusform>
            <numerusform>قبل دقيقتين</numerusform>
            <numerusform>قبل %n دقائق</numerusform>
            <numerusform>قبل %n دقيقة</numerusform>
            <numerusform>قبل %n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>لا مقاعد</numerusform>
            <numerusform>مقعد واحد</numerusform>
            <numerusform>مقعدان</numerusform>
            <numerusform>%n مقاعد</numerusform>
            <numerusform>%n مقعدًا</numerusform>
            <numerusform>%n مقعد</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>قبل يوم واحد</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>قبل ساعة واحدة</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>قبل دقيقة واحدة</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>قبل أسبوع واحد</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>قبل يومين</translation>
    </message>
    <message>
        <source>2 hours before</source>
        <translation>قبل ساعتين</translation>
    </message>
    <message>
        <source>A newer version of Orvu wrote your calendar data. Update Orvu to open it.</source>
        <translation>كتب إصدار أحدث من Orvu بيانات تقويمك. حدّث Orvu لفتحها.</translation>
    </message>
    <message>
        <source>API error (%lld): %@</source>
        <translation>خطأ في API (%lld): %@</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>طوال اليوم</translation>
    </message>
    <message>
        <source>Another program is using your calendar data. Close it and try again.</source>
        <translation>يستخدم برنامج آخر بيانات تقويمك. أغلقه وحاول مجددًا.</translation>
    </message>
    <message>
        <source>At time of event</source>
        <translation>عند موعد الحدث</translation>
    </message>
    <message>
        <source>Authentication failed: %@</source>
        <translation>فشلت المصادقة: %@</translation>
    </message>
    <message>
        <source>Awaiting</source>
        <translation>بانتظار الرد</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>موز</translation>
    </message>
    <message>
        <source>Basil</source>
        <translation>ريحان</translation>
    </message>
    <message>
        <source>Blueberry</source>
        <translation>توت أزرق</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>مشغول</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>لون التقويم</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>تحقّق من اتصالك بالإنترنت وحاول مجددًا.</translation>
    </message>
    <message>
        <source>Data error: %@</source>
        <translation>خطأ في البيانات: %@</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>أيام</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>فلامنغو</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>وقت التركيز</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>عنب</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>جرافيت</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>المنزل</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>الساعات</translation>
    </message>
    <message>
        <source>It was changed elsewhere meanwhile. Try again after the next sync.</source>
        <translation>غُيّر العنصر في مكان آخر في هذه الأثناء. حاول مجددًا بعد المزامنة التالية.</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>خزامى</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>ربما</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>خطأ في الشبكة: %@</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>المكتب</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t reach %1. Check your internet connection and try again.</source>
        <translation>تعذّر على Orvu الوصول إلى %1. تحقق من اتصالك بالإنترنت وحاول مجددًا.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t send this change to %1. Try again after the next sync.</source>
        <translation>تعذّر على Orvu إرسال هذا التغيير إلى %1. حاول مجددًا بعد المزامنة التالية.</translation>
    </message>
    <message>
        <source>Orvu couldn’t bring your calendar data up to date for this version. Try again.</source>
        <translation>تعذّر على Orvu تحديث بيانات تقويمك لتلائم هذا الإصدار. حاول مجددًا.</translation>
    </message>
    <message>
        <source>Orvu didn&apos;t send it, as the server set for Google may not receive this account&apos;s sign-in.</source>
        <translation>لم يُرسل Orvu الطلب، لأن الخادم المضبوط لـ Google لا يجوز له تلقي بيانات تسجيل الدخول لهذا الحساب.</translation>
    </message>
    <message>
        <source>Orvu isn’t allowed to use the file that holds your calendar data. Check the permissions of your data folder and try again.</source>
        <translation>لا يُسمح لـ Orvu باستخدام الملف الذي يحوي بيانات تقويمك. تحقّق من أذونات مجلد بياناتك وحاول مجددًا.</translation>
    </message>
    <message>
        <source>Out of office</source>
        <translation>خارج المكتب</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>طاووس</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>يُرجى تسجيل الدخول مجددًا.</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>مريمية</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>حدث خطأ ما. حاول مجددًا.</translation>
    </message>
    <message>
        <source>Sync failed: %@</source>
        <translation>فشلت المزامنة: %@</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>يوسفي</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>القرص ممتلئ. حرّر بعض المساحة وحاول مجددًا.</translation>
    </message>
    <message>
        <source>The file that holds your calendar data is damaged.</source>
        <translation>الملف الذي يحوي بيانات تقويمك تالف.</translation>
    </message>
    <message>
        <source>The keyring kept this account’s sign-in. Unlock it and try again.</source>
        <translation>احتفظت حلقة المفاتيح بتسجيل دخول هذا الحساب. افتح قفلها وحاول مجددًا.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>طماطم</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>Too many requests. Please try again later.</source>
        <translation>طلبات كثيرة جدًا. يُرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>Try refreshing manually.</source>
        <translation>جرّب التحديث يدويًا.</translation>
    </message>
    <message>
        <source>Unknown error: %@</source>
        <translation>خطأ غير معروف: %@</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>مكالمة فيديو</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>مكان العمل</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
</context>
<context>
    <name>OrvuGoogleAPI</name>
    <message>
        <source>My availability (%1):</source>
        <translation>أوقاتي المتاحة (%1):</translation>
    </message>
    <message>
        <source>Rate limit exceeded. Try again later.</source>
        <translation>تجاوزت حد معدل الطلبات. حاول لاحقًا.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>OrvuIntents</name>
    <message>
        <source> · %1</source>
        <translation> · %1</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>قبل %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>بقي %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2. Next is %3 at %4.</source>
        <translation>%1، %2. التالي %3 عند %4.</translation>
    </message>
    <message>
        <source>%1, %2. You&apos;re in %3 until %4.</source>
        <translation>%1، %2. أنت في %3 حتى %4.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>لا تقاويم</numerusform>
            <numerusform>تقويم واحد</numerusform>
            <numerusform>تقويمان</numerusform>
            <numerusform>%n تقاويم</numerusform>
            <numerusform>%n تقويمًا</numerusform>
            <numerusform>%n تقويم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>لا أحداث</numerusform>
            <numerusform>حدث واحد</numerusform>
            <numerusform>حدثان</numerusform>
            <numerusform>%n أحداث</numerusform>
            <numerusform>%n حدثًا</numerusform>
            <numerusform>%n حدث</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events today</source>
        <translation>
            <numerusform>لا أحداث اليوم</numerusform>
            <numerusform>حدث واحد اليوم</numerusform>
            <numerusform>حدثان اليوم</numerusform>
            <numerusform>%n أحداث اليوم</numerusform>
            <numerusform>%n حدثًا اليوم</numerusform>
            <numerusform>%n حدث اليوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>لم يبقَ شيء</numerusform>
            <numerusform>بقي واحد</numerusform>
            <numerusform>بقي اثنان</numerusform>
            <numerusform>بقي %n</numerusform>
            <numerusform>بقي %n</numerusform>
            <numerusform>بقي %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slots</source>
        <translation>
            <numerusform>لا فترات متاحة</numerusform>
            <numerusform>فترة متاحة واحدة</numerusform>
            <numerusform>فترتان متاحتان</numerusform>
            <numerusform>%n فترات متاحة</numerusform>
            <numerusform>%n فترة متاحة</numerusform>
            <numerusform>%n فترة متاحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks due today</source>
        <translation>
            <numerusform>لا مهام مستحقة اليوم</numerusform>
            <numerusform>مهمة واحدة مستحقة اليوم</numerusform>
            <numerusform>مهمتان مستحقتان اليوم</numerusform>
            <numerusform>%n مهام مستحقة اليوم</numerusform>
            <numerusform>%n مهمة مستحقة اليوم</numerusform>
            <numerusform>%n مهمة مستحقة اليوم</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 أخرى</translation>
    </message>
    <message>
        <source>Added to Orvu: %1</source>
        <translation>أُضيف إلى Orvu: %1</translation>
    </message>
    <message>
        <source>An enabled calendar belongs to an account that is no longer connected. Open Orvu and reconnect it.</source>
        <translation>أحد التقاويم المفعّلة يتبع حسابًا لم يعد متصلًا. افتح Orvu وأعد توصيله.</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>عند %1</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>استراحة</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Open Orvu and reconnect %2 or turn this calendar off.</source>
        <translation>تعذّر الوصول إلى %1. افتح Orvu وأعد توصيل %2 أو عطّل هذا التقويم.</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability: %1</source>
        <translation>تعذّر جلب التوفر: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch complete availability.</source>
        <translation>تعذّر جلب التوفر كاملًا.</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Open Orvu and reconnect this Google account.</source>
        <translation>تعذّر تضمين %1. افتح Orvu وأعد توصيل حساب Google هذا.</translation>
    </message>
    <message>
        <source>Couldn’t fetch availability.</source>
        <translation>تعذّر جلب التوفر.</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>انتهيت لهذا اليوم</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>حدث</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Focus is already running.</source>
        <translation>التركيز قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>Focus is paused.</source>
        <translation>التركيز متوقف مؤقتًا.</translation>
    </message>
    <message>
        <source>Focus started</source>
        <translation>بدأ التركيز</translation>
    </message>
    <message numerus="yes">
        <source>Focus started for %n minutes.</source>
        <translation>
            <numerusform>بدأ التركيز لمدة %n دقيقة.</numerusform>
            <numerusform>بدأ التركيز لمدة دقيقة واحدة.</numerusform>
            <numerusform>بدأ التركيز لمدة دقيقتين.</numerusform>
            <numerusform>بدأ التركيز لمدة %n دقائق.</numerusform>
            <numerusform>بدأ التركيز لمدة %n دقيقة.</numerusform>
            <numerusform>بدأ التركيز لمدة %n دقيقة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Focus until %1</source>
        <translation>تركيز حتى %1</translation>
    </message>
    <message>
        <source>Free day</source>
        <translation>يوم خالٍ</translation>
    </message>
    <message>
        <source>Free for the rest of the day</source>
        <translation>متاح لبقية اليوم</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>خلال %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضم</translation>
    </message>
    <message>
        <source>Next free slot: %1, %2 to %3.</source>
        <translation>أقرب فترة متاحة: %1، من %2 إلى %3.</translation>
    </message>
    <message numerus="yes">
        <source>No %1-minute slots found in the next %n days.</source>
        <translation>
            <numerusform>لم يُعثر على فترات مدتها %1 دقيقة خلال الـ%n يوم القادمة.</numerusform>
            <numerusform>لم يُعثر على فترات مدتها %1 دقيقة خلال اليوم القادم.</numerusform>
            <numerusform>لم يُعثر على فترات مدتها %1 دقيقة خلال اليومين القادمين.</numerusform>
            <numerusform>لم يُعثر على فترات مدتها %1 دقيقة خلال الأيام الـ%n القادمة.</numerusform>
            <numerusform>لم يُعثر على فترات مدتها %1 دقيقة خلال الـ%n يومًا القادمة.</numerusform>
            <numerusform>لم يُعثر على فترات مدتها %1 دقيقة خلال الـ%n يوم القادمة.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Google account connected. Open Orvu to sign in.</source>
        <translation>لا يوجد حساب Google متصل. افتح Orvu لتسجيل الدخول.</translation>
    </message>
    <message>
        <source>No matching free slots found.</source>
        <translation>لم يُعثر على فترات متاحة مطابقة.</translation>
    </message>
    <message>
        <source>No timed events today</source>
        <translation>لا أحداث محددة بوقت اليوم</translation>
    </message>
    <message>
        <source>No visible calendars found. Open Orvu to pick which calendars to include.</source>
        <translation>لم يُعثر على تقاويم مرئية. افتح Orvu لاختيار التقاويم المراد تضمينها.</translation>
    </message>
    <message>
        <source>Nothing on your calendar today.</source>
        <translation>لا شيء في تقويمك اليوم.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>One event today: %1 at %2.</source>
        <translation>حدث واحد اليوم: %1 عند %2.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>افتح Orvu</translation>
    </message>
    <message>
        <source>Open Orvu once to start Focus.</source>
        <translation>افتح Orvu مرة واحدة لبدء التركيز.</translation>
    </message>
    <message>
        <source>Open Orvu to sign in first.</source>
        <translation>افتح Orvu لتسجيل الدخول أولًا.</translation>
    </message>
    <message>
        <source>Open in Orvu</source>
        <translation>افتح في Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>تعذّر على Orvu حفظ الحدث.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>لا يوجد لدى Orvu تقويم قابل للكتابة لإضافة هذا إليه.</translation>
    </message>
    <message>
        <source>Orvu hasn&apos;t loaded your calendar yet. Open it once to sync.</source>
        <translation>لم يحمّل Orvu تقويمك بعد. افتحه مرة واحدة للمزامنة.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>أساسي</translation>
    </message>
    <message>
        <source>Reconnect the calendar&apos;s Google account in Orvu.</source>
        <translation>أعد توصيل حساب Google الخاص بالتقويم في Orvu.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>ابدأ التركيز</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>مهمة</translation>
    </message>
    <message>
        <source>That&apos;s all for today.</source>
        <translation>هذا كل شيء لهذا اليوم.</translation>
    </message>
    <message>
        <source>That&apos;s all for today. Tomorrow starts at %1 with %2.</source>
        <translation>هذا كل شيء لهذا اليوم. يبدأ الغد عند %1 مع %2.</translation>
    </message>
    <message>
        <source>Tomorrow %1 · %2</source>
        <translation>غدًا %1 · %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>حُدّث %1</translation>
    </message>
    <message>
        <source>What&apos;s the event title?</source>
        <translation>ما عنوان الحدث؟</translation>
    </message>
    <message>
        <source>You have no timed events today.</source>
        <translation>ليس لديك أحداث محددة بوقت اليوم.</translation>
    </message>
    <message>
        <source>You&apos;re in %1 until %2.</source>
        <translation>أنت في %1 حتى %2.</translation>
    </message>
    <message>
        <source>ends %1</source>
        <translation>ينتهي %1</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>منذ %1</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>فشل الطلب</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>حتى %1</translation>
    </message>
</context>
<context>
    <name>OrvuSync</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>هناك عملية بيانات أخرى قيد التنفيذ بالفعل.</translation>
    </message>
    <message>
        <source>Calendar data is not ready yet.</source>
        <translation>بيانات التقويم ليست جاهزة بعد.</translation>
    </message>
    <message>
        <source>Connect a calendar account before running this operation.</source>
        <translation>صِل حساب تقويم قبل تنفيذ هذه العملية.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>اتصل بالإنترنت وحاول مجددًا.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t finish the sync on this computer.</source>
        <translation>تعذّر على Orvu إتمام المزامنة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>تعذّر على Orvu حفظ التغيير على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Some calendars could not be refreshed (%1).</source>
        <translation>تعذّر تحديث بعض التقاويم (%1).</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>حدث خطأ ما. حاول مجددًا.</translation>
    </message>
</context>
<context>
    <name>OrvuUI</name>
    <message>
        <source>%lld min left</source>
        <translation>بقي %lld د</translation>
    </message>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>لا أحداث أخرى طوال اليوم</numerusform>
            <numerusform>حدث آخر طوال اليوم</numerusform>
            <numerusform>حدثان آخران طوال اليوم</numerusform>
            <numerusform>%n أحداث أخرى طوال اليوم</numerusform>
            <numerusform>%n حدثًا آخر طوال اليوم</numerusform>
            <numerusform>%n حدث آخر طوال اليوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more tasks</source>
        <translation>
            <numerusform>لا مهام أخرى</numerusform>
            <numerusform>مهمة أخرى</numerusform>
            <numerusform>مهمتان أخريان</numerusform>
            <numerusform>%n مهام أخرى</numerusform>
            <numerusform>%n مهمة أخرى</numerusform>
            <numerusform>%n مهمة أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(بلا عنوان)</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>طوال اليوم</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>مريح</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>مضغوط</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>كبير جدًا</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>وقت التركيز</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>المنزل</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>ضخم</translation>
    </message>
    <message numerus="yes">
        <source>I&apos;m running ~%n minutes late.</source>
        <translation>
            <numerusform>سأتأخر نحو %n دقيقة.</numerusform>
            <numerusform>سأتأخر نحو دقيقة واحدة.</numerusform>
            <numerusform>سأتأخر نحو دقيقتين.</numerusform>
            <numerusform>سأتأخر نحو %n دقائق.</numerusform>
            <numerusform>سأتأخر نحو %n دقيقة.</numerusform>
            <numerusform>سأتأخر نحو %n دقيقة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضم</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>كبير</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>المنطقة الزمنية المحلية</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>حدث جديد</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>المكتب</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Paste Teams meeting link</source>
        <translation>الصق رابط اجتماع Teams</translation>
    </message>
    <message>
        <source>Paste Zoom meeting link</source>
        <translation>الصق رابط اجتماع Zoom</translation>
    </message>
    <message>
        <source>Paste meeting link</source>
        <translation>الصق رابط الاجتماع</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>System Font</source>
        <translation>خط النظام</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>أسبوع</translation>
    </message>
    <message>
        <source>Written by the language model on this computer</source>
        <translation>كتبه النموذج اللغوي على هذا الحاسوب</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>طوال اليوم</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>free</source>
        <translation>متاح</translation>
    </message>
    <message>
        <source>location</source>
        <translation>المكان</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>ربما</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>الرد</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
</context>
<context>
    <name>OrvuWidgets</name>
    <message>
        <source>%1% above average</source>
        <translation>%1% فوق المتوسط</translation>
    </message>
    <message>
        <source>%1% below average</source>
        <translation>%1% دون المتوسط</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>استراحة</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>المتوسط اليومي</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>جلسة تركيز</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>الهدف %1</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>فترة التركيز التالية</translation>
    </message>
    <message>
        <source>Nothing planned</source>
        <translation>لا شيء مخطط</translation>
    </message>
    <message>
        <source>On your average</source>
        <translation>مثل متوسطك</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>إجمالي التركيز</translation>
    </message>
</context>
<context>
    <name>PomodoroMoreMenu</name>
    <message>
        <source>%1 min focus · %2 min break</source>
        <translation>%1 د تركيز · %2 د استراحة</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 د</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>يكفي الآن</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>أنهِ الفترة</translation>
    </message>
    <message>
        <source>Focus Report…</source>
        <translation>تقرير التركيز…</translation>
    </message>
    <message>
        <source>I Got Distracted</source>
        <translation>تشتّت انتباهي</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>علّمها منجزة</translation>
    </message>
    <message>
        <source>Show in Calendar</source>
        <translation>اعرض في التقويم</translation>
    </message>
    <message>
        <source>Skip Phase</source>
        <translation>تخطَّ المرحلة</translation>
    </message>
</context>
<context>
    <name>PomodoroNotificationAlerts</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 د</translation>
    </message>
    <message>
        <source>Break Over!</source>
        <translation>انتهت الاستراحة!</translation>
    </message>
    <message>
        <source>Focus Complete!</source>
        <translation>اكتمل التركيز!</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>انتهت فترة التركيز</translation>
    </message>
    <message>
        <source>Great work! Take a %1-minute break.</source>
        <translation>عمل رائع! خذ استراحة مدتها %1 دقيقة.</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>علّمها منجزة</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>التالي: %1 عند %2</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>صفّر</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>ابدأ الاستراحة</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>ابدأ التركيز</translation>
    </message>
    <message numerus="yes">
        <source>Time to focus. %n minutes ahead.</source>
        <translation>
            <numerusform>حان وقت التركيز. أمامك %n دقيقة.</numerusform>
            <numerusform>حان وقت التركيز. أمامك دقيقة واحدة.</numerusform>
            <numerusform>حان وقت التركيز. أمامك دقيقتان.</numerusform>
            <numerusform>حان وقت التركيز. أمامك %n دقائق.</numerusform>
            <numerusform>حان وقت التركيز. أمامك %n دقيقة.</numerusform>
            <numerusform>حان وقت التركيز. أمامك %n دقيقة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PomodoroReadyContext</name>
    <message>
        <source>%1 at %2 · %3 free</source>
        <translation>%1 عند %2 · متاح: %3</translation>
    </message>
    <message>
        <source>Fits %1 min before %2</source>
        <translation>يتسع لـ %1 د قبل %2</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>متاح حتى %1</translation>
    </message>
</context>
<context>
    <name>PomodoroTexts</name>
    <message>
        <source>+%1 min over</source>
        <translation>+%1 د تجاوزًا</translation>
    </message>
    <message>
        <source>&lt;1 min</source>
        <translation>أقل من دقيقة</translation>
    </message>
</context>
<context>
    <name>PomodoroWidgetModel</name>
    <message>
        <source>%1 left</source>
        <translation>بقي %1</translation>
    </message>
    <message>
        <source>%1 of break left, ends at %2</source>
        <translation>بقي %1 من الاستراحة، وتنتهي عند %2</translation>
    </message>
    <message>
        <source>%1 of focus left, ends at %2</source>
        <translation>بقي %1 من التركيز، وينتهي عند %2</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>تجاوز بمقدار %1</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — هل أُنجزت؟</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>منذ %n يوم</numerusform>
            <numerusform>منذ يوم واحد</numerusform>
            <numerusform>منذ يومين</numerusform>
            <numerusform>منذ %n أيام</numerusform>
            <numerusform>منذ %n يومًا</numerusform>
            <numerusform>منذ %n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>منذ %n ساعة</numerusform>
            <numerusform>منذ ساعة واحدة</numerusform>
            <numerusform>منذ ساعتين</numerusform>
            <numerusform>منذ %n ساعات</numerusform>
            <numerusform>منذ %n ساعة</numerusform>
            <numerusform>منذ %n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>منذ %n دقيقة</numerusform>
            <numerusform>منذ دقيقة واحدة</numerusform>
            <numerusform>منذ دقيقتين</numerusform>
            <numerusform>منذ %n دقائق</numerusform>
            <numerusform>منذ %n دقيقة</numerusform>
            <numerusform>منذ %n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to Focus</source>
        <translation>عُد إلى التركيز</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>استراحة</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>انتهت الاستراحة</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>يكفي الآن</translation>
    </message>
    <message>
        <source>Ends at %1 — %2 next</source>
        <translation>ينتهي عند %1 — يليه %2</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>انتهى التركيز</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>علّمها منجزة</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Now · paused</source>
        <translation>الآن · متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>أوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>متوقف مؤقتًا · %1</translation>
    </message>
    <message>
        <source>Paused · block still ends at %1</source>
        <translation>متوقف مؤقتًا · تظل الفترة تنتهي عند %1</translation>
    </message>
    <message>
        <source>Paused, %1 of break left</source>
        <translation>متوقف مؤقتًا، بقي %1 من الاستراحة</translation>
    </message>
    <message>
        <source>Paused, %1 of focus left</source>
        <translation>متوقف مؤقتًا، بقي %1 من التركيز</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Ready to go back?</source>
        <translation>أمستعد للعودة؟</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استأنف</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>ابدأ الاستراحة</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>ابدأ التركيز</translation>
    </message>
    <message>
        <source>Until %1 · round %2 of %3</source>
        <translation>حتى %1 · الجولة %2 من %3</translation>
    </message>
    <message>
        <source>Until %1 · then %2-min break</source>
        <translation>حتى %1 · ثم استراحة %2 د</translation>
    </message>
    <message>
        <source>Until %1 · then Focus %2 min</source>
        <translation>حتى %1 · ثم تركيز %2 د</translation>
    </message>
    <message>
        <source>What next?</source>
        <translation>ماذا بعد؟</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Allow</source>
        <translation>اسمح</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>لا تسمح</translation>
    </message>
    <message>
        <source>Orvu can suggest guests and show their photos from the address book you chose. The cards stay on this computer.</source>
        <translation>يستطيع Orvu اقتراح ضيوف وعرض صورهم من دفتر العناوين الذي اخترته. تبقى البطاقات على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Use your address book?</source>
        <translation>أتستخدم دفتر عناوينك؟</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Searching…</source>
        <translation>يجري البحث…</translation>
    </message>
</context>
<context>
    <name>QuickAddFactsEngine</name>
    <message>
        <source>Calendar: %1</source>
        <translation>التقويم: %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>يتداخل مع %1</translation>
    </message>
    <message>
        <source>Overlaps %1 +%2</source>
        <translation>يتداخل مع %1 +%2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
</context>
<context>
    <name>QuickAddService</name>
    <message>
        <source>Parse failed — press Ctrl+Shift+Return for the full editor</source>
        <translation>فشل التحليل — اضغط Ctrl+Shift+Return لفتح المحرر الكامل</translation>
    </message>
</context>
<context>
    <name>ResponsivenessReportWindow</name>
    <message>
        <source>Copy Report</source>
        <translation>انسخ التقرير</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>تجريبي</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>صدّر التقرير</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>صدّر…</translation>
    </message>
    <message>
        <source>Orvu could not write the file. Check that the folder still exists and that you can save files there, then try again.</source>
        <translation>تعذّر على Orvu كتابة الملف. تحقق من أن المجلد ما زال موجودًا وأنه يمكنك حفظ الملفات فيه، ثم حاول مجددًا.</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>نص عادي (*.txt)</translation>
    </message>
    <message>
        <source>Responsiveness recording</source>
        <translation>تسجيل الاستجابة</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>The report could not be saved</source>
        <translation>تعذّر حفظ التقرير</translation>
    </message>
    <message>
        <source>Week renderer:</source>
        <translation>عارض الأسبوع:</translation>
    </message>
</context>
<context>
    <name>RightSidebar</name>
    <message>
        <source>Agenda</source>
        <translation>جدول الأعمال</translation>
    </message>
    <message>
        <source>Customize in Settings…</source>
        <translation>خصّص في الإعدادات…</translation>
    </message>
    <message>
        <source>Drag to give one widget more room</source>
        <translation>اسحب لمنح إحدى الودجات مساحة أكبر</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to even them out</source>
        <translation>اسحب لتغيير الحجم · انقر نقرًا مزدوجًا للمساواة بينها</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Hide Widget</source>
        <translation>أخفِ الودجة</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>انقل لأسفل</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>انقل لأعلى</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>انقل الودجة</translation>
    </message>
    <message>
        <source>No widgets enabled</source>
        <translation>لا ودجات مفعّلة</translation>
    </message>
    <message>
        <source>Resize widgets</source>
        <translation>غيّر حجم الودجات</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>المهام</translation>
    </message>
    <message>
        <source>This widget is already at the bottom.</source>
        <translation>هذه الودجة في الأسفل بالفعل.</translation>
    </message>
    <message>
        <source>This widget is already at the top.</source>
        <translation>هذه الودجة في الأعلى بالفعل.</translation>
    </message>
</context>
<context>
    <name>SearchPaneView</name>
    <message>
        <source>Searched from %1 to %2</source>
        <translation>جرى البحث من %1 إلى %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
</context>
<context>
    <name>SearchProvider</name>
    <message>
        <source>(No title)</source>
        <translation>(بلا عنوان)</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>طوال اليوم</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>%1 earlier</source>
        <translation>قبل %1</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 أخرى</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>طوال اليوم</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>فترة تركيز</translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>الملاحظات: </translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>مكالمة فيديو</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>طوال اليوم</translation>
    </message>
    <message>
        <source>daily, %1 more</source>
        <translation>يوميًا، %1 أخرى</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>every 2 weeks, %1 more</source>
        <translation>كل أسبوعين، %1 أخرى</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>ربما</translation>
    </message>
    <message>
        <source>monthly, %1 more</source>
        <translation>شهريًا، %1 أخرى</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>الرد</translation>
    </message>
    <message>
        <source>weekly, %1 more</source>
        <translation>أسبوعيًا، %1 أخرى</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Accounts</source>
        <translation>الحسابات</translation>
    </message>
    <message>
        <source>Alerts for events, invitations and the time to leave.</source>
        <translation>تنبيهات للأحداث والدعوات وموعد المغادرة.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>التقاويم</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Focus sessions, breaks and the desktop&apos;s focus mode.</source>
        <translation>جلسات التركيز والاستراحات ووضع التركيز في سطح المكتب.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>المهام</translation>
    </message>
    <message>
        <source>Which calendars Orvu shows and how new events start.</source>
        <translation>التقاويم التي يعرضها Orvu وكيف تبدأ الأحداث الجديدة.</translation>
    </message>
    <message>
        <source>Your task lists and how tasks show in the calendar.</source>
        <translation>قوائم مهامك وكيفية ظهور المهام في التقويم.</translation>
    </message>
</context>
<context>
    <name>Sidebars</name>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>صِل تقويم Google</translation>
    </message>
    <message>
        <source>Connected calendars will appear here.</source>
        <translation>ستظهر التقاويم المتصلة هنا.</translation>
    </message>
    <message>
        <source>Could Not Connect Google Calendar</source>
        <translation>تعذّر توصيل تقويم Google</translation>
    </message>
    <message>
        <source>Finish signing in to Google in your browser. Orvu continues here once you are done.</source>
        <translation>أكمل تسجيل الدخول إلى Google في متصفحك. سيتابع Orvu هنا بمجرد انتهائك.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>لا يوجد حساب Google متصل</translation>
    </message>
    <message>
        <source>Waiting for sign-in…</source>
        <translation>بانتظار تسجيل الدخول…</translation>
    </message>
</context>
<context>
    <name>StatusItemImage</name>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
</context>
<context>
    <name>TaskChip</name>
    <message>
        <source>(No title)</source>
        <translation>(بلا عنوان)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>غيّر الوقت…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>احذف المهمة</translation>
    </message>
    <message>
        <source>Demo mode shows made-up tasks: they can’t be opened in Google Tasks.</source>
        <translation>يعرض الوضع التجريبي مهام وهمية: لا يمكن فتحها في Google Tasks.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>حرّر</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>فترة تركيز</translation>
    </message>
    <message>
        <source>Google hasn’t given this task a page in Google Tasks yet.</source>
        <translation>لم يمنح Google هذه المهمة صفحة في Google Tasks بعد.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>علّمها منجزة</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>علّمها غير منجزة</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>علّمها مكتملة</translation>
    </message>
    <message>
        <source>Move Task</source>
        <translation>انقل المهمة</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>افتح الفترة</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>افتح المهمة</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>افتح في Google Tasks</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>أزل الفترة</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>أزل الوقت</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>عيّن</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>اضبط الوقت…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>يبدأ</translation>
    </message>
    <message>
        <source>Task time</source>
        <translation>وقت المهمة</translation>
    </message>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>تعذّر حفظ وقت «%1».</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>يُحفظ هذا الوقت في Orvu. لا يحفظ Google Tasks إلا التواريخ.</translation>
    </message>
    <message>
        <source>This time stays in Orvu. Google Tasks stores only the date, so the task still shows as all-day everywhere else.</source>
        <translation>يبقى هذا الوقت في Orvu. لا يحفظ Google Tasks إلا التاريخ، لذا تظل المهمة معروضة طوال اليوم في أي مكان آخر.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>تعذّر حفظ «%1»، لذا لم يُرسل شيء إلى Google.</translation>
    </message>
</context>
<context>
    <name>TaskEditor</name>
    <message>
        <source>%1 could not be sent to Google. Orvu keeps trying.</source>
        <translation>تعذّر إرسال %1 إلى Google. سيواصل Orvu المحاولة.</translation>
    </message>
    <message>
        <source>A task change</source>
        <translation>تغيير في مهمة</translation>
    </message>
</context>
<context>
    <name>TaskInspector</name>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>تعذّر حفظ وقت «%1».</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>تعذّر حفظ «%1»، لذا لم يُرسل شيء إلى Google.</translation>
    </message>
</context>
<context>
    <name>TaskTitleControls</name>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>%1 more</source>
        <translation>%1 أخرى</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>لا شيء مستحق اليوم</numerusform>
            <numerusform>واحدة مستحقة اليوم</numerusform>
            <numerusform>اثنتان مستحقتان اليوم</numerusform>
            <numerusform>%n مستحقة اليوم</numerusform>
            <numerusform>%n مستحقة اليوم</numerusform>
            <numerusform>%n مستحقة اليوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to catch up</source>
        <translation>
            <numerusform>لا شيء للاستدراك</numerusform>
            <numerusform>واحدة للاستدراك</numerusform>
            <numerusform>اثنتان للاستدراك</numerusform>
            <numerusform>%n للاستدراك</numerusform>
            <numerusform>%n للاستدراك</numerusform>
            <numerusform>%n للاستدراك</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>أضف مهمة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Catch up</source>
        <translation>استدرك</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>غيّر الوقت…</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the task.</source>
        <translation>تعذّرت إضافة المهمة.</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>احذف المهمة</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>أتحذف هذه المهمة؟</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>حرّر</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Focus block </source>
        <translation>فترة تركيز </translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>ركّز على هذه المهمة</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>علّمها منجزة</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>علّمها غير منجزة</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>علّمها مكتملة</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>انقل…</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>بلا تاريخ</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>لا شيء مستحق</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>افتح الفترة</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>افتح في Google Tasks</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>جدوِل…</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>محدد</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>اضبط الوقت…</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>ابدأ الآن</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>أوقف فترة التركيز</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>المهام</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>Your tasks could not be read just now. Orvu will try again.</source>
        <translation>تعذّرت قراءة مهامك حاليًا. سيحاول Orvu مجددًا.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>منذ %1</translation>
    </message>
    <message>
        <source>since today</source>
        <translation>منذ اليوم</translation>
    </message>
    <message>
        <source>since yesterday</source>
        <translation>منذ أمس</translation>
    </message>
</context>
<context>
    <name>TravelBlocks</name>
    <message>
        <source>%1 min to %2 — %3</source>
        <translation>%1 د حتى %2 — %3</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>حان وقت المغادرة</translation>
    </message>
    <message>
        <source>Travel to %1</source>
        <translation>التنقل إلى %1</translation>
    </message>
</context>
<context>
    <name>UndoStepName</name>
    <message>
        <source>Create Event</source>
        <translation>أنشئ حدثًا</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>احذف الحدث</translation>
    </message>
    <message>
        <source>Delete Recurring Event</source>
        <translation>احذف الحدث المتكرر</translation>
    </message>
    <message>
        <source>Delete This and Following</source>
        <translation>احذف هذا وما يليه</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>حرّر الحدث</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>حرّر المهمة</translation>
    </message>
    <message>
        <source>Edit This and Following</source>
        <translation>حرّر هذا وما يليه</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>انقل الحدث</translation>
    </message>
</context>
<context>
    <name>UpcomingNotifications</name>
    <message>
        <source>%1 and %2 overlap at %3</source>
        <translation>يتداخل %1 و%2 عند %3</translation>
    </message>
    <message>
        <source>All-day event</source>
        <translation>حدث طوال اليوم</translation>
    </message>
    <message>
        <source>Ending in %1 min</source>
        <translation>ينتهي خلال %1 د</translation>
    </message>
    <message>
        <source>Ending in %1 min — Next: %2 at %3</source>
        <translation>ينتهي خلال %1 د — التالي: %2 عند %3</translation>
    </message>
    <message>
        <source>Schedule Conflict</source>
        <translation>تعارض في المواعيد</translation>
    </message>
    <message>
        <source>Starting in 1 minute — %1</source>
        <translation>يبدأ خلال دقيقة واحدة — %1</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>مكالمة فيديو</translation>
    </message>
</context>
<context>
    <name>WidgetAgenda</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n</numerusform>
            <numerusform>+%n آخر</numerusform>
            <numerusform>+%n آخران</numerusform>
            <numerusform>+%n أخرى</numerusform>
            <numerusform>+%n أخرى</numerusform>
            <numerusform>+%n أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>No Events Today</source>
        <translation>لا أحداث اليوم</translation>
    </message>
    <message>
        <source>No Events Tomorrow</source>
        <translation>لا أحداث غدًا</translation>
    </message>
</context>
<context>
    <name>WidgetAllDayStrip</name>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>ALL-DAY</source>
        <translation>طوال اليوم</translation>
    </message>
</context>
<context>
    <name>WidgetDayHeader</name>
    <message>
        <source>TOMORROW</source>
        <translation>غدًا</translation>
    </message>
</context>
<context>
    <name>WidgetJoinPill</name>
    <message>
        <source>Join</source>
        <translation>انضم</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>A month calendar with upcoming events below.</source>
        <translation>تقويم شهري تليه الأحداث القادمة.</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>جدول الأعمال</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>تقرير التركيز</translation>
    </message>
    <message>
        <source>Month + Agenda</source>
        <translation>شهر + جدول الأعمال</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>أحداث اليوم والغد بلمحة.</translation>
    </message>
    <message>
        <source>Today&apos;s focus time, your goal and the next Focus block.</source>
        <translation>وقت التركيز اليوم وهدفك وفترة التركيز التالية.</translation>
    </message>
    <message>
        <source>Your focus time this week or today at a glance.</source>
        <translation>وقت تركيزك هذا الأسبوع أو اليوم بلمحة.</translation>
    </message>
</context>
<context>
    <name>WidgetSnapshotUnavailableView</name>
    <message>
        <source>Open Orvu once to load your calendar.</source>
        <translation>افتح Orvu مرة واحدة لتحميل تقويمك.</translation>
    </message>
</context>
<context>
    <name>WidgetTimeText</name>
    <message>
        <source>All day</source>
        <translation>طوال اليوم</translation>
    </message>
</context>
<context>
    <name>WidgetTimelineEventBlock</name>
    <message>
        <source>Video call</source>
        <translation>مكالمة فيديو</translation>
    </message>
</context>
<context>
    <name>orvu::AboutWindow</name>
    <message>
        <source>A calendar that helps you plan, focus and finish.</source>
        <translation>تقويم يساعدك على التخطيط والتركيز والإنجاز.</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>عن Orvu</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>البناء</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>التراخيص</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>الموقع الإلكتروني</translation>
    </message>
</context>
<context>
    <name>orvu::AccountAliasesSection</name>
    <message>
        <source>Add</source>
        <translation>أضف</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>عنوان البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Invitations sent to these addresses are treated as yours.</source>
        <translation>تُعامل الدعوات المرسلة إلى هذه العناوين على أنها لك.</translation>
    </message>
    <message>
        <source>Other email addresses for %1</source>
        <translation>عناوين بريد إلكتروني أخرى لـ %1</translation>
    </message>
    <message>
        <source>Remove address</source>
        <translation>أزل العنوان</translation>
    </message>
</context>
<context>
    <name>orvu::AccountRow</name>
    <message>
        <source>Demo accounts can’t be removed</source>
        <translation>لا يمكن إزالة الحسابات التجريبية</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>الاسم المعروض</translation>
    </message>
    <message>
        <source>Grant the new Google permissions this account is missing</source>
        <translation>امنح أذونات Google الجديدة التي تنقص هذا الحساب</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>أعد التوصيل</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>أزل الحساب</translation>
    </message>
    <message>
        <source>Removing account</source>
        <translation>تجري إزالة الحساب</translation>
    </message>
    <message>
        <source>Rename account</source>
        <translation>أعد تسمية الحساب</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>احفظ الاسم</translation>
    </message>
</context>
<context>
    <name>orvu::AccountsSettingsTab</name>
    <message>
        <source>Account Removed</source>
        <translation>أُزيل الحساب</translation>
    </message>
    <message>
        <source>Account and data deleted</source>
        <translation>حُذف الحساب والبيانات</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>الحسابات</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>أضف حسابًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Connect a Google account first.</source>
        <translation>صِل حساب Google أولًا.</translation>
    </message>
    <message>
        <source>Couldn’t Delete Account and Data</source>
        <translation>تعذّر حذف الحساب والبيانات</translation>
    </message>
    <message>
        <source>Couldn’t Remove Account</source>
        <translation>تعذّرت إزالة الحساب</translation>
    </message>
    <message>
        <source>Delete Account and Data</source>
        <translation>احذف الحساب والبيانات</translation>
    </message>
    <message>
        <source>Delete Account and Data…</source>
        <translation>احذف الحساب والبيانات…</translation>
    </message>
    <message>
        <source>Delete account and data?</source>
        <translation>أتحذف الحساب والبيانات؟</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: no account can be added.</source>
        <translation>يعرض الوضع التجريبي حسابات وهمية: لا يمكن إضافة أي حساب.</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: there is nothing to delete.</source>
        <translation>يعرض الوضع التجريبي حسابات وهمية: لا يوجد ما يُحذف.</translation>
    </message>
    <message>
        <source>Google Accounts</source>
        <translation>حسابات Google</translation>
    </message>
    <message>
        <source>Google sign-in isn’t set up yet: add your own Google client below.</source>
        <translation>لم يُعدّ تسجيل الدخول إلى Google بعد: أضف عميل Google الخاص بك أدناه.</translation>
    </message>
    <message>
        <source>Microsoft Teams</source>
        <translation>Microsoft Teams</translation>
    </message>
    <message>
        <source>No accounts connected</source>
        <translation>لا حسابات متصلة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Orvu connects directly to Google Calendar, Zoom, and Microsoft Graph APIs. Your credentials are stored securely in your keyring.</source>
        <translation>يتصل Orvu مباشرة بواجهات Google Calendar وZoom وMicrosoft Graph البرمجية. تُحفظ بيانات اعتمادك بأمان في حلقة المفاتيح.</translation>
    </message>
    <message>
        <source>Orvu signed out of all accounts and deleted the calendar data stored on this computer.</source>
        <translation>سجّل Orvu الخروج من كل الحسابات وحذف بيانات التقويم المخزنة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Orvu will sign out %1 and remove its local calendar data from this computer. Nothing will be deleted from Google Calendar.</source>
        <translation>سيسجّل Orvu خروج %1 ويزيل بيانات التقويم المحلية الخاصة به من هذا الحاسوب. لن يُحذف شيء من تقويم Google.</translation>
    </message>
    <message>
        <source>Orvu will sign out all connected accounts, revoke its access to your Google accounts, and delete all calendar data stored on this computer. Unsynced changes will be discarded. Nothing will be deleted from Google Calendar.</source>
        <translation>سيسجّل Orvu خروج كل الحسابات المتصلة، ويُبطل وصوله إلى حسابات Google، ويحذف كل بيانات التقويم المخزنة على هذا الحاسوب. ستُهمل التغييرات غير المُزامَنة. لن يُحذف شيء من تقويم Google.</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>أزل الحساب</translation>
    </message>
    <message>
        <source>Remove account?</source>
        <translation>أتزيل الحساب؟</translation>
    </message>
    <message>
        <source>Request deletion of data stored on our servers</source>
        <translation>اطلب حذف البيانات المخزنة على خوادمنا</translation>
    </message>
    <message>
        <source>Your Own Google Client</source>
        <translation>عميل Google الخاص بك</translation>
    </message>
    <message>
        <source>Zoom Meetings</source>
        <translation>اجتماعات Zoom</translation>
    </message>
</context>
<context>
    <name>orvu::AdditionalTimeZonesRows</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add time zone</source>
        <translation>أضف منطقة زمنية</translation>
    </message>
    <message>
        <source>Move time zone down</source>
        <translation>انقل المنطقة الزمنية لأسفل</translation>
    </message>
    <message>
        <source>Move time zone up</source>
        <translation>انقل المنطقة الزمنية لأعلى</translation>
    </message>
    <message>
        <source>Remove time zone</source>
        <translation>أزل المنطقة الزمنية</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaChip</name>
    <message>
        <source>All day</source>
        <translation>طوال اليوم</translation>
    </message>
    <message>
        <source>Shows the event details</source>
        <translation>يعرض تفاصيل الحدث</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaCollapsedLayout</name>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>جدوِل فترة تركيز</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaConfigurationDialog</name>
    <message>
        <source>Calendars</source>
        <translation>التقاويم</translation>
    </message>
    <message>
        <source>Configure Agenda</source>
        <translation>اضبط جدول الأعمال</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>النطاق الزمني</translation>
    </message>
    <message>
        <source>Open Orvu once to list your calendars here.</source>
        <translation>افتح Orvu مرة واحدة لعرض تقاويمك هنا.</translation>
    </message>
    <message>
        <source>Show All-Day Events</source>
        <translation>اعرض الأحداث طوال اليوم</translation>
    </message>
    <message>
        <source>Unavailable calendar</source>
        <translation>تقويم غير متاح</translation>
    </message>
    <message>
        <source>With none checked, the widget shows every calendar.</source>
        <translation>إن لم يُحدَّد شيء، تعرض الودجة كل التقاويم.</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventInteraction</name>
    <message>
        <source>Copy Link</source>
        <translation>انسخ الرابط</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضم</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>افتح</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventRow</name>
    <message>
        <source>Shows the event details</source>
        <translation>يعرض تفاصيل الحدث</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaGapRow</name>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>جدوِل فترة تركيز</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaLargeLayout</name>
    <message>
        <source>Agenda</source>
        <translation>جدول الأعمال</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>لا شيء مجدول</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMediumLayout</name>
    <message>
        <source>Agenda</source>
        <translation>جدول الأعمال</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMoreRow</name>
    <message>
        <source>Open in Day view</source>
        <translation>افتح في عرض اليوم</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaPrimaryCard</name>
    <message>
        <source>Focus session</source>
        <translation>جلسة تركيز</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTodaySection</name>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTomorrowSection</name>
    <message>
        <source>No events</source>
        <translation>لا أحداث</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
</context>
<context>
    <name>orvu::AppIconOptionButton</name>
    <message>
        <source>Classic</source>
        <translation>كلاسيكي</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>حديث</translation>
    </message>
</context>
<context>
    <name>orvu::AppNotifications</name>
    <message>
        <source>Orvu may not use your location, so it can&apos;t tell you when to leave for your events. You can allow location access for Orvu in your system&apos;s privacy settings.</source>
        <translation>لا يُسمح لـ Orvu باستخدام موقعك، لذا لا يمكنه إخبارك متى تغادر إلى أحداثك. يمكنك السماح لـ Orvu بالوصول إلى الموقع في إعدادات الخصوصية في نظامك.</translation>
    </message>
    <message>
        <source>Travel time is unavailable</source>
        <translation>وقت التنقل غير متاح</translation>
    </message>
</context>
<context>
    <name>orvu::AttendeeAvatarStack</name>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>لا ضيوف</numerusform>
            <numerusform>ضيف واحد</numerusform>
            <numerusform>ضيفان</numerusform>
            <numerusform>%n ضيوف</numerusform>
            <numerusform>%n ضيفًا</numerusform>
            <numerusform>%n ضيف</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
</context>
<context>
    <name>orvu::AuthenticationService</name>
    <message>
        <source>Microsoft is not set up in this installation.</source>
        <translation>لم يُعدّ Microsoft في هذا التثبيت.</translation>
    </message>
    <message>
        <source>Zoom is not set up in this installation.</source>
        <translation>لم يُعدّ Zoom في هذا التثبيت.</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilityPopover</name>
    <message>
        <source>Add a guest to see availability.</source>
        <translation>أضف ضيفًا لرؤية التوفر.</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>التوفر</translation>
    </message>
    <message>
        <source>Availability can&apos;t be checked without a connected account.</source>
        <translation>لا يمكن التحقق من التوفر دون حساب متصل.</translation>
    </message>
    <message>
        <source>Couldn&apos;t work out the day to check.</source>
        <translation>تعذّر تحديد اليوم المطلوب التحقق منه.</translation>
    </message>
    <message>
        <source>Everyone required is free</source>
        <translation>كل المطلوبين متاحون</translation>
    </message>
    <message>
        <source>Grey lanes mean this person&apos;s calendar isn&apos;t visible to you.</source>
        <translation>تعني المسارات الرمادية أن تقويم هذا الشخص غير مرئي لك.</translation>
    </message>
    <message>
        <source>Loading availability…</source>
        <translation>يجري تحميل التوفر…</translation>
    </message>
    <message>
        <source>No time works for everyone in working hours today.</source>
        <translation>لا يوجد وقت يناسب الجميع ضمن ساعات العمل اليوم.</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>الأوقات المقترحة</translation>
    </message>
    <message>
        <source>You</source>
        <translation>أنت</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>optional guests busy: </source>
        <translation>ضيوف اختياريون مشغولون: </translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilitySheet</name>
    <message>
        <source>%1 hr</source>
        <translation>%1 س</translation>
    </message>
    <message>
        <source>%1 hr, %2 min</source>
        <translation>%1 س و%2 د</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>انسخ</translation>
    </message>
    <message>
        <source>Couldn&apos;t polish — showing raw list</source>
        <translation>تعذّر التنقيح — تُعرض القائمة الأصلية</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>يجري الجلب...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>Generate availability</source>
        <translation>ولّد التوفر</translation>
    </message>
    <message>
        <source>Generate free time slots to share</source>
        <translation>ولّد فترات وقت فراغ لمشاركتها</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>الساعات</translation>
    </message>
    <message>
        <source>Minimum slot</source>
        <translation>الحد الأدنى للفترة</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>لا يوجد حساب Google متصل</translation>
    </message>
    <message>
        <source>No free slots found in the selected range.</source>
        <translation>لم يُعثر على فترات متاحة في النطاق المحدد.</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>نقّح</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>منقّح</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>يجري التنقيح…</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>الأصلي</translation>
    </message>
    <message>
        <source>Share Availability</source>
        <translation>شارك التوفر</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>✓ Copied!</source>
        <translation>✓ نُسخ!</translation>
    </message>
</context>
<context>
    <name>orvu::BlockEventSheet</name>
    <message>
        <source>Block event on &quot;%1&quot;</source>
        <translation>حدث حجز في «%1»</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Include details</source>
        <translation>ضمّن التفاصيل</translation>
    </message>
    <message>
        <source>Show as busy</source>
        <translation>اعرض كمشغول</translation>
    </message>
    <message>
        <source>You can choose to show only &quot;Busy&quot; or include all event details for others to see.</source>
        <translation>يمكنك اختيار عرض «مشغول» فقط أو تضمين كل تفاصيل الحدث ليراها الآخرون.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarLabDrawingView</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 أخرى</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>طوال اليوم</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarSettingsListModel</name>
    <message>
        <source>Agenda</source>
        <translation>جدول الأعمال</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>التنبيهات</translation>
    </message>
    <message>
        <source>Allow alerts for %1</source>
        <translation>اسمح بالتنبيهات لـ %1</translation>
    </message>
    <message>
        <source>Allow event alerts from this calendar.</source>
        <translation>اسمح بتنبيهات الأحداث من هذا التقويم.</translation>
    </message>
    <message>
        <source>Show %1 in the agenda</source>
        <translation>اعرض %1 في جدول الأعمال</translation>
    </message>
    <message>
        <source>Show %1 in the tray</source>
        <translation>اعرض %1 في صينية النظام</translation>
    </message>
    <message>
        <source>Show events from this calendar in the sidebar agenda.</source>
        <translation>اعرض أحداث هذا التقويم في جدول أعمال الشريط الجانبي.</translation>
    </message>
    <message>
        <source>Show events from this calendar in the tray.</source>
        <translation>اعرض أحداث هذا التقويم في صينية النظام.</translation>
    </message>
    <message>
        <source>Sync %1 in Orvu</source>
        <translation>زامن %1 في Orvu</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>صينية النظام</translation>
    </message>
    <message>
        <source>Turn on Sync in Orvu to change this setting.</source>
        <translation>فعّل المزامنة في Orvu لتغيير هذا الإعداد.</translation>
    </message>
    <message>
        <source>Use in Orvu</source>
        <translation>استخدم في Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarStatusOverlay</name>
    <message>
        <source>%1 changes wait for Google</source>
        <translation>تغييرات بانتظار Google: %1</translation>
    </message>
    <message>
        <source>1 change waits for Google</source>
        <translation>تغيير واحد بانتظار Google</translation>
    </message>
    <message>
        <source>Loading history...</source>
        <translation>يجري تحميل السجل...</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>فشلت المزامنة</translation>
    </message>
    <message>
        <source>Tap to dismiss</source>
        <translation>انقر للصرف</translation>
    </message>
    <message>
        <source>Your changes are kept on this computer and go to Google when it can be reached.</source>
        <translation>تُحفظ تغييراتك على هذا الحاسوب وتُرسل إلى Google عندما يمكن الوصول إليه.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsModel</name>
    <message>
        <source>Couldn’t read settings from Google. The account may need to grant Orvu permission again.</source>
        <translation>تعذّرت قراءة الإعدادات من Google. قد يلزم أن يمنح الحساب Orvu الإذن مجددًا.</translation>
    </message>
    <message>
        <source>Google Calendar is set to %1; this computer is on %2. Orvu follows this computer.</source>
        <translation>ضُبط تقويم Google على %1؛ وهذا الحاسوب على %2. يتبع Orvu هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Your calendars could not be read just now. Orvu will try again.</source>
        <translation>تعذّرت قراءة تقاويمك حاليًا. سيحاول Orvu مجددًا.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsTab</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>12-hour (AM/PM)</source>
        <translation>12 ساعة (ص/م)</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 ساعة</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 أيام</translation>
    </message>
    <message>
        <source>5 days (Mon–Fri)</source>
        <translation>5 أيام (الإثنين–الجمعة)</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 أيام</translation>
    </message>
    <message>
        <source>Add Google Meet to new events</source>
        <translation>أضف Google Meet إلى الأحداث الجديدة</translation>
    </message>
    <message>
        <source>Calendar Defaults</source>
        <translation>افتراضيات التقويم</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>عرض التقويم</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>التقاويم</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Default event duration</source>
        <translation>مدة الحدث الافتراضية</translation>
    </message>
    <message>
        <source>Dim past events</source>
        <translation>اجعل الأحداث الماضية باهتة</translation>
    </message>
    <message>
        <source>Events you declined stay in the grid, dimmed and struck through.</source>
        <translation>تبقى الأحداث التي رفضتها في الشبكة، باهتة ومشطوبة.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>التصفية</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>التصفية:</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Hours shown at a time</source>
        <translation>الساعات المعروضة في آن واحد</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استورد</translation>
    </message>
    <message>
        <source>Import settings from Google</source>
        <translation>استورد الإعدادات من Google</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>يجري الاستيراد</translation>
    </message>
    <message>
        <source>Invitations &amp; Declined</source>
        <translation>الدعوات والمرفوضة</translation>
    </message>
    <message>
        <source>Keep timeline position when navigating</source>
        <translation>حافظ على موضع الخط الزمني عند التنقل</translation>
    </message>
    <message>
        <source>Manual zoom</source>
        <translation>تكبير يدوي</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>الإثنين</translation>
    </message>
    <message>
        <source>New events created in</source>
        <translation>تُنشأ الأحداث الجديدة في</translation>
    </message>
    <message>
        <source>No calendars synced yet</source>
        <translation>لم تُزامَن أي تقاويم بعد</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>لا تقاويم قابلة للتحرير</translation>
    </message>
    <message>
        <source>Pinching the calendar switches back to manual zoom.</source>
        <translation>القرص على التقويم بإصبعين يعيد إلى التكبير اليدوي.</translation>
    </message>
    <message>
        <source>Set calendar defaults, tune the calendar view, and choose where each calendar is used.</source>
        <translation>اضبط افتراضيات التقويم، وعدّل عرض التقويم، واختر أين يُستخدم كل تقويم.</translation>
    </message>
    <message>
        <source>Show declined events</source>
        <translation>اعرض الأحداث المرفوضة</translation>
    </message>
    <message>
        <source>Show invitations awaiting a reply</source>
        <translation>اعرض الدعوات بانتظار الرد</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>اعرض أرقام الأسابيع</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>المناطق الزمنية</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>الخط الزمني</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>يبدأ الأسبوع يوم</translation>
    </message>
    <message>
        <source>Week view days</source>
        <translation>أيام عرض الأسبوع</translation>
    </message>
</context>
<context>
    <name>orvu::ContactSourceBadge</name>
    <message>
        <source>Contacts on this computer</source>
        <translation>جهات الاتصال على هذا الحاسوب</translation>
    </message>
    <message>
        <source>Google Contacts</source>
        <translation>جهات اتصال Google</translation>
    </message>
</context>
<context>
    <name>orvu::CustomTimedAlertDialog</name>
    <message>
        <source>Add</source>
        <translation>أضف</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>اختر أي وقت حتى أربعة أسابيع قبل الحدث.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>تنبيه مخصص</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
</context>
<context>
    <name>orvu::DataAndSyncSections</name>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Discard the sync cursors and fetch every calendar from Google again. Your local events stay in place.</source>
        <translation>تجاهل مؤشرات المزامنة واجلب كل التقاويم من Google من جديد. تبقى أحداثك المحلية في مكانها.</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>كل %n دقيقة</numerusform>
            <numerusform>كل دقيقة</numerusform>
            <numerusform>كل دقيقتين</numerusform>
            <numerusform>كل %n دقائق</numerusform>
            <numerusform>كل %n دقيقة</numerusform>
            <numerusform>كل %n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetch the latest calendar and event changes.</source>
        <translation>اجلب آخر تغييرات التقاويم والأحداث.</translation>
    </message>
    <message>
        <source>Force Resync All Calendars</source>
        <translation>أعد مزامنة كل التقاويم قسرًا</translation>
    </message>
    <message>
        <source>Last action completed</source>
        <translation>اكتمل آخر إجراء</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>آخر مزامنة ناجحة</translation>
    </message>
    <message>
        <source>Live updates with a 30-minute fallback</source>
        <translation>تحديثات مباشرة مع احتياطي كل 30 دقيقة</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>الصيانة</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>لم يُزامَن بعد</translation>
    </message>
    <message>
        <source>Only the local copy of your events will be removed. Nothing will be deleted from Google Calendar. Your accounts, preferences, and declined invitations will remain. Orvu will then run a full sync and reschedule upcoming alerts.</source>
        <translation>ستُزال النسخة المحلية من أحداثك فقط. لن يُحذف شيء من تقويم Google. ستبقى حساباتك وتفضيلاتك ودعواتك المرفوضة. ثم سيُجري Orvu مزامنة كاملة ويعيد جدولة التنبيهات القادمة.</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>افتح…</translation>
    </message>
    <message>
        <source>Orvu will refresh the recent and upcoming events for calendars active in Orvu.</source>
        <translation>سيحدّث Orvu الأحداث الأخيرة والقادمة للتقاويم النشطة فيه.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Rebuild Cache</source>
        <translation>أعد بناء الذاكرة المؤقتة</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache</source>
        <translation>أعد بناء ذاكرة التقويم المحلية المؤقتة</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache?</source>
        <translation>أتعيد بناء ذاكرة التقويم المحلية المؤقتة؟</translation>
    </message>
    <message>
        <source>Rebuilding Cache…</source>
        <translation>تجري إعادة بناء الذاكرة المؤقتة…</translation>
    </message>
    <message>
        <source>Rebuilding…</source>
        <translation>تجري إعادة البناء…</translation>
    </message>
    <message>
        <source>Rebuild…</source>
        <translation>أعد البناء…</translation>
    </message>
    <message>
        <source>Refresh recent and upcoming events for calendars active in Orvu.</source>
        <translation>حدّث الأحداث الأخيرة والقادمة للتقاويم النشطة في Orvu.</translation>
    </message>
    <message>
        <source>Reload Event History</source>
        <translation>أعد تحميل سجل الأحداث</translation>
    </message>
    <message>
        <source>Reload Event History?</source>
        <translation>أتعيد تحميل سجل الأحداث؟</translation>
    </message>
    <message>
        <source>Reload History</source>
        <translation>أعد تحميل السجل</translation>
    </message>
    <message>
        <source>Reloading History…</source>
        <translation>تجري إعادة تحميل السجل…</translation>
    </message>
    <message>
        <source>Reloading…</source>
        <translation>تجري إعادة التحميل…</translation>
    </message>
    <message>
        <source>Reload…</source>
        <translation>أعد التحميل…</translation>
    </message>
    <message>
        <source>Replace the local event copy and then perform a full sync.</source>
        <translation>استبدل النسخة المحلية من الأحداث ثم أجرِ مزامنة كاملة.</translation>
    </message>
    <message>
        <source>Resyncing All Calendars…</source>
        <translation>تجري إعادة مزامنة كل التقاويم…</translation>
    </message>
    <message>
        <source>Resyncing…</source>
        <translation>تجري إعادة المزامنة…</translation>
    </message>
    <message>
        <source>Resync…</source>
        <translation>أعد المزامنة…</translation>
    </message>
    <message>
        <source>See what the sync knows about each calendar, and copy a report for support.</source>
        <translation>اطّلع على ما تعرفه المزامنة عن كل تقويم، وانسخ تقريرًا للدعم.</translation>
    </message>
    <message>
        <source>Settings Sync</source>
        <translation>مزامنة الإعدادات</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>تشخيص المزامنة</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>زامن الآن</translation>
    </message>
    <message>
        <source>Sync interval</source>
        <translation>فاصل المزامنة</translation>
    </message>
    <message>
        <source>Sync needs attention</source>
        <translation>المزامنة تحتاج إلى انتباه</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>تجري المزامنة…</translation>
    </message>
    <message>
        <source>Update mode</source>
        <translation>وضع التحديث</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>يجري العمل…</translation>
    </message>
</context>
<context>
    <name>orvu::DataMaintenanceController</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>هناك عملية بيانات أخرى قيد التنفيذ بالفعل.</translation>
    </message>
    <message>
        <source>Calendar data is still getting ready.</source>
        <translation>ما زالت بيانات التقويم قيد التحضير.</translation>
    </message>
    <message>
        <source>Connect a calendar account to use data operations.</source>
        <translation>صِل حساب تقويم لاستخدام عمليات البيانات.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>اتصل بالإنترنت وحاول مجددًا.</translation>
    </message>
    <message>
        <source>Data operations are not available in demo mode.</source>
        <translation>عمليات البيانات غير متاحة في الوضع التجريبي.</translation>
    </message>
    <message>
        <source>Finish onboarding before using data operations.</source>
        <translation>أكمل الإعداد الأولي قبل استخدام عمليات البيانات.</translation>
    </message>
    <message>
        <source>The data operation did not finish.</source>
        <translation>لم تكتمل عملية البيانات.</translation>
    </message>
</context>
<context>
    <name>orvu::DateStepControls</name>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
</context>
<context>
    <name>orvu::DayView</name>
    <message>
        <source>W%1</source>
        <translation>أسبوع %1</translation>
    </message>
</context>
<context>
    <name>orvu::DeveloperMenuController</name>
    <message>
        <source>Diagnostics disabled</source>
        <translation>عُطّل التشخيص</translation>
    </message>
    <message>
        <source>Diagnostics test crash starting</source>
        <translation>يبدأ الانهيار التجريبي للتشخيص</translation>
    </message>
    <message>
        <source>Diagnostics test hang completed; check %1</source>
        <translation>اكتمل التجمّد التجريبي للتشخيص؛ راجع %1</translation>
    </message>
    <message>
        <source>Diagnostics test hang starting</source>
        <translation>يبدأ التجمّد التجريبي للتشخيص</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAlertsSection</name>
    <message>
        <source>Add alert</source>
        <translation>أضف تنبيهًا</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Custom alerts replace the calendar default with the current default alerts plus your additions.</source>
        <translation>تستبدل التنبيهات المخصّصة الإعداد الافتراضي للتقويم بالتنبيهات الافتراضية الحالية مع ما تضيفه.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>مخصص…</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>أزل التنبيه</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>استخدم افتراضي التقويم</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAutoDeclineSection</name>
    <message>
        <source>Automatically decline meetings</source>
        <translation>ارفض الاجتماعات تلقائيًا</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>ارفض</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>رسالة الرفض</translation>
    </message>
    <message>
        <source>Do Not Disturb in Google Chat</source>
        <translation>عدم الإزعاج في Google Chat</translation>
    </message>
    <message>
        <source>New and existing meetings</source>
        <translation>الاجتماعات الجديدة والحالية</translation>
    </message>
    <message>
        <source>Only new meetings</source>
        <translation>الاجتماعات الجديدة فقط</translation>
    </message>
</context>
<context>
    <name>orvu::EditorCustomAlert</name>
    <message>
        <source>Add</source>
        <translation>أضف</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>اختر أي وقت حتى أربعة أسابيع قبل الحدث.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>تنبيه مخصص</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
</context>
<context>
    <name>orvu::EditorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>أضف وصفًا</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>حرّر الوصف</translation>
    </message>
</context>
<context>
    <name>orvu::EditorGuestPermissionsSection</name>
    <message>
        <source>Edit guest permissions</source>
        <translation>حرّر أذونات الضيوف</translation>
    </message>
    <message>
        <source>Guest permissions</source>
        <translation>أذونات الضيوف</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>ادعُ آخرين</translation>
    </message>
    <message>
        <source>Invite others · See guest list</source>
        <translation>دعوة آخرين · رؤية قائمة الضيوف</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>عدّل الحدث</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>اعرض قائمة الضيوف</translation>
    </message>
</context>
<context>
    <name>orvu::EditorLocationSection</name>
    <message>
        <source>Add location</source>
        <translation>أضف مكانًا</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>المكان</translation>
    </message>
</context>
<context>
    <name>orvu::EditorPeopleSection</name>
    <message>
        <source>Add people or a room</source>
        <translation>أضف أشخاصًا أو قاعة</translation>
    </message>
    <message>
        <source>Find a time</source>
        <translation>ابحث عن وقت</translation>
    </message>
    <message>
        <source>Mark as optional</source>
        <translation>علّمه اختياريًا</translation>
    </message>
    <message>
        <source>Optional attendee</source>
        <translation>مشارك اختياري</translation>
    </message>
    <message>
        <source>Participants &amp; Rooms</source>
        <translation>المشاركون والقاعات</translation>
    </message>
    <message>
        <source>People</source>
        <translation>الأشخاص</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>أزل</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>القاعات</translation>
    </message>
</context>
<context>
    <name>orvu::EditorRepeatSection</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n مرة</numerusform>
            <numerusform>مرة واحدة</numerusform>
            <numerusform>مرتان</numerusform>
            <numerusform>%n مرات</numerusform>
            <numerusform>%n مرة</numerusform>
            <numerusform>%n مرة</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>بعد…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>حُفظت القاعدة المخصصة من Google</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>مخصص...</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>تاريخ النهاية</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>ينتهي</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>كل يوم</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>كل شهر</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>كل أسبوع</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>كل سنة</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>مرات التكرار</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>في تاريخ</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>التكرار في</translation>
    </message>
</context>
<context>
    <name>orvu::EditorStatusSection</name>
    <message>
        <source>Busy</source>
        <translation>مشغول</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>الظهور الافتراضي</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>متاح</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>الظهور</translation>
    </message>
</context>
<context>
    <name>orvu::EditorVideoSection</name>
    <message>
        <source>Add video conferencing</source>
        <translation>أضف مؤتمر فيديو</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>صِل حساب Microsoft للعمل/المدرسة</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft for %1 to auto-create and sync Teams meetings.</source>
        <translation>صِل حساب Microsoft للعمل/المدرسة لـ %1 لإنشاء اجتماعات Teams ومزامنتها تلقائيًا.</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>صِل Zoom</translation>
    </message>
    <message>
        <source>Connect Zoom for %1 to auto-create and sync Zoom meetings.</source>
        <translation>صِل Zoom لـ %1 لإنشاء اجتماعات Zoom ومزامنتها تلقائيًا.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>يجري الاتصال…</translation>
    </message>
    <message>
        <source>Meeting link</source>
        <translation>رابط الاجتماع</translation>
    </message>
</context>
<context>
    <name>orvu::EditorWorkingLocationSection</name>
    <message>
        <source>Choose a location</source>
        <translation>اختر مكانًا</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>اسم المكان</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>اسم المكتب (اختياري)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>محدد</translation>
    </message>
</context>
<context>
    <name>orvu::EventConfirmationDialogs</name>
    <message>
        <source>All events</source>
        <translation>كل الأحداث</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Don&apos;t notify</source>
        <translation>لا تُشعر</translation>
    </message>
    <message>
        <source>Notify attendees about the time change?</source>
        <translation>أتُشعر المشاركين بتغيير الوقت؟</translation>
    </message>
    <message>
        <source>Notify attendees about this change?</source>
        <translation>أتُشعر المشاركين بهذا التغيير؟</translation>
    </message>
    <message>
        <source>Notify attendees about this deletion?</source>
        <translation>أتُشعر المشاركين بهذا الحذف؟</translation>
    </message>
    <message>
        <source>Send + message…</source>
        <translation>أرسل + رسالة…</translation>
    </message>
    <message>
        <source>Send notifications</source>
        <translation>أرسل الإشعارات</translation>
    </message>
    <message>
        <source>This and future events</source>
        <translation>هذا الحدث والأحداث اللاحقة</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>هذا الحدث فقط</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>هذا حدث متكرر</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionContentView</name>
    <message>
        <source>Event description</source>
        <translation>وصف الحدث</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>اعرض أقل</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>اعرض المزيد</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionTLDRSection</name>
    <message>
        <source>Summarizing event description</source>
        <translation>يجري تلخيص وصف الحدث</translation>
    </message>
    <message>
        <source>TL;DR</source>
        <translation>باختصار</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailConferenceSection</name>
    <message>
        <source>Code</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>انضم إلى مكالمة %1</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>معرّف الاجتماع</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>رمز المرور</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailContentColumn</name>
    <message>
        <source>Also on %1</source>
        <translation>موجود أيضًا في %1</translation>
    </message>
    <message>
        <source>Blocked on %1</source>
        <translation>محجوز في %1</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>أنشأه %1</translation>
    </message>
    <message>
        <source>Declines existing and new conflicts</source>
        <translation>يرفض التعارضات الحالية والجديدة</translation>
    </message>
    <message>
        <source>Declines new conflicts</source>
        <translation>يرفض التعارضات الجديدة</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>عدم الإزعاج</translation>
    </message>
    <message>
        <source>Doesn’t decline conflicts</source>
        <translation>لا يرفض التعارضات</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>وقت التركيز</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>من Gmail</translation>
    </message>
    <message>
        <source>Open in Gmail</source>
        <translation>افتح في Gmail</translation>
    </message>
    <message>
        <source>Open source</source>
        <translation>مفتوح المصدر</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>خارج المكتب</translation>
    </message>
    <message>
        <source>Recurring event</source>
        <translation>حدث متكرر</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>مكان العمل</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailFooter</name>
    <message>
        <source>Copy link</source>
        <translation>انسخ الرابط</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>استنسخ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>حرّر</translation>
    </message>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailGuestsSection</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 أخرى</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>أقل</translation>
    </message>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>اعرض أقل</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailPopover</name>
    <message>
        <source>All events in the series</source>
        <translation>كل أحداث السلسلة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>ردّ على الحدث المتكرر</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>هذا الحدث فقط</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponsePill</name>
    <message>
        <source>Respond %1 to event invitation</source>
        <translation>ردّ بـ %1 على دعوة الحدث</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponseRow</name>
    <message>
        <source>Going?</source>
        <translation>هل ستحضر؟</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSheet</name>
    <message>
        <source>Add</source>
        <translation>أضف</translation>
    </message>
    <message>
        <source>Add a date</source>
        <translation>أضف تاريخًا</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>أضف وقتًا</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>طوال اليوم</translation>
    </message>
    <message>
        <source>All events in the series</source>
        <translation>كل أحداث السلسلة</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>هل تطبّق تغييراتك على هذا التكرار فقط أم على كل أحداث السلسلة؟ تحتفظ السلسلة بيومها في التقويم؛ ولا يُنقل إلا وقت الساعة والمدة المعدَّلان.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>عيد ميلاد</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>مشغول</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>صِل تقويم Google</translation>
    </message>
    <message>
        <source>Connect a Google account to add events</source>
        <translation>صِل حساب Google لإضافة أحداث</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>تعذّر تحديث السلسلة</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>الظهور الافتراضي</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>حرّر الحدث</translation>
    </message>
    <message>
        <source>Edit calendar and event options</source>
        <translation>حرّر خيارات التقويم والحدث</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>حرّر التاريخ والوقت</translation>
    </message>
    <message>
        <source>End time zone</source>
        <translation>المنطقة الزمنية للنهاية</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>ينتهي</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>حدث</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>وقت التركيز</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>من Gmail</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>لا يحفظ Google Tasks إلا التاريخ. امنح المهمة وقتًا في Orvu من شارتها في الشبكة.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>خيارات أخرى</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>حدث جديد</translation>
    </message>
    <message>
        <source>No task lists yet</source>
        <translation>لا قوائم مهام بعد</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>خارج المكتب</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Repeat and Ends changes belong to the whole series. Choose All events in the series, or cancel and undo the recurrence change.</source>
        <translation>تغييرات التكرار والانتهاء تخص السلسلة كلها. اختر «كل أحداث السلسلة»، أو ألغِ وتراجع عن تغيير التكرار.</translation>
    </message>
    <message>
        <source>Requires a Google Workspace account</source>
        <translation>يتطلب حساب Google Workspace</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>احفظ</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>محدد</translation>
    </message>
    <message>
        <source>Start time zone</source>
        <translation>المنطقة الزمنية للبداية</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>يبدأ</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>مهمة</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>هذا الحدث فقط</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>هذا حدث متكرر</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>الظهور</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>مكان العمل</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>مكان العمل</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputChips</name>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>تراجع عن %1</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputField</name>
    <message>
        <source>Add title</source>
        <translation>أضف عنوانًا</translation>
    </message>
    <message>
        <source>Add title or describe event</source>
        <translation>أضف عنوانًا أو صف الحدث</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputHint</name>
    <message>
        <source>Filled %1</source>
        <translation>مُلئ %1</translation>
    </message>
    <message>
        <source>Filled event details from description. Undo available.</source>
        <translation>مُلئت تفاصيل الحدث من الوصف. يمكن التراجع.</translation>
    </message>
    <message>
        <source>Filling %1…</source>
        <translation>يجري ملء %1…</translation>
    </message>
    <message>
        <source>Press Return to fill details</source>
        <translation>اضغط Return لملء التفاصيل</translation>
    </message>
    <message>
        <source>Press Return to fill event details from the title</source>
        <translation>اضغط Return لملء تفاصيل الحدث من العنوان</translation>
    </message>
    <message>
        <source>Restores the values from before the description was applied</source>
        <translation>يستعيد القيم السابقة لتطبيق الوصف</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>guests</source>
        <translation>الضيوف</translation>
    </message>
    <message>
        <source>location</source>
        <translation>المكان</translation>
    </message>
    <message>
        <source>title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>مكالمة فيديو</translation>
    </message>
</context>
<context>
    <name>orvu::EventLocationMapPreview</name>
    <message>
        <source>Open %1 on the map</source>
        <translation>افتح %1 على الخريطة</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneField</name>
    <message>
        <source>Time zone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneListModel</name>
    <message>
        <source>All time zones</source>
        <translation>كل المناطق الزمنية</translation>
    </message>
    <message>
        <source>No matching time zones</source>
        <translation>لا مناطق زمنية مطابقة</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>محدد</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>مقترح</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZonePicker</name>
    <message>
        <source>Clear search</source>
        <translation>امسح البحث</translation>
    </message>
    <message>
        <source>Search city or time zone</source>
        <translation>ابحث عن مدينة أو منطقة زمنية</translation>
    </message>
    <message>
        <source>Use separate end time zone…</source>
        <translation>استخدم منطقة زمنية منفصلة للنهاية…</translation>
    </message>
</context>
<context>
    <name>orvu::FocusDragHint</name>
    <message>
        <source>Drag across days to plan Focus</source>
        <translation>اسحب عبر الأيام لتخطيط التركيز</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanForm</name>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>الدردشة: عدم الإزعاج</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>ارفض</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>New Focus blocks</source>
        <translation>فترات التركيز الجديدة</translation>
    </message>
    <message>
        <source>No free time in this range</source>
        <translation>لا وقت فراغ في هذا النطاق</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>ابدأ بومودورو تلقائيًا</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanHost</name>
    <message>
        <source>Stop planning Focus time</source>
        <translation>أوقف تخطيط وقت التركيز</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportContent</name>
    <message>
        <source>By calendar</source>
        <translation>حسب التقويم</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportModel</name>
    <message>
        <source>%1 of break</source>
        <translation>%1 من الاستراحة</translation>
    </message>
    <message>
        <source>%1 of focus</source>
        <translation>%1 من التركيز</translation>
    </message>
    <message>
        <source>%1% above your 7-day average</source>
        <translation>أعلى من متوسط 7 أيام بنسبة %1%</translation>
    </message>
    <message>
        <source>%1% below your 7-day average</source>
        <translation>أدنى من متوسط 7 أيام بنسبة %1%</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>الاستراحات</translation>
    </message>
    <message>
        <source>Came back %1×</source>
        <translation>عاد %1 مرة</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>المتوسط اليومي</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>المقاطعات</translation>
    </message>
    <message>
        <source>No 7-day average yet</source>
        <translation>لا يوجد متوسط لسبعة أيام بعد</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>بلا تقويم</translation>
    </message>
    <message>
        <source>Same as your 7-day average</source>
        <translation>مثل متوسطك لسبعة أيام</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>الجلسات</translation>
    </message>
    <message>
        <source>Sessions from this computer.</source>
        <translation>الجلسات من هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Sessions from your devices.</source>
        <translation>الجلسات من أجهزتك.</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>المهام المنجزة</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>إجمالي التركيز</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportView</name>
    <message>
        <source>Day</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>أسبوع</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSettingsTab</name>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>A hook is not yours or is writable by others</source>
        <translation>أحد الخطّافات ليس ملكك أو قابل للكتابة من الآخرين</translation>
    </message>
    <message>
        <source>Blocked categories</source>
        <translation>الفئات المحظورة</translation>
    </message>
    <message>
        <source>Choose how long a Focus session and its break last.</source>
        <translation>اختر مدة جلسة التركيز واستراحتها.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>امسح السجل</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>امسح السجل…</translation>
    </message>
    <message>
        <source>Clear focus history</source>
        <translation>امسح سجل التركيز</translation>
    </message>
    <message>
        <source>Clear your Focus history?</source>
        <translation>أتمسح سجل التركيز؟</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n sessions.</source>
        <translation>
            <numerusform>لم تُمسح أي جلسة.</numerusform>
            <numerusform>مُسحت جلسة واحدة.</numerusform>
            <numerusform>مُسحت جلستان.</numerusform>
            <numerusform>مُسحت %n جلسات.</numerusform>
            <numerusform>مُسحت %n جلسة.</numerusform>
            <numerusform>مُسحت %n جلسة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t Clear Focus History</source>
        <translation>تعذّر مسح سجل التركيز</translation>
    </message>
    <message>
        <source>Couldn’t Open the Hooks Folder</source>
        <translation>تعذّر فتح مجلد الخطّافات</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>الهدف اليومي</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Focus Sync</source>
        <translation>مزامنة التركيز</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Hooks found</source>
        <translation>عُثر على الخطّافات</translation>
    </message>
    <message>
        <source>Hooks missing</source>
        <translation>الخطّافات مفقودة</translation>
    </message>
    <message>
        <source>How to make the two hooks</source>
        <translation>كيف تُنشئ الخطّافين</translation>
    </message>
    <message>
        <source>Instead of “~15 min”.</source>
        <translation>بدلًا من «~15 د».</translation>
    </message>
    <message>
        <source>Keeps your Focus sessions alike on your computers through a folder your sync program shares between them.</source>
        <translation>يُبقي جلسات التركيز متطابقة على حواسيبك عبر مجلد يشاركه برنامج المزامنة بينها.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>غادر</translation>
    </message>
    <message>
        <source>Leave…</source>
        <translation>غادر…</translation>
    </message>
    <message>
        <source>Minutes of focus and break. You can change it while the timer is not running.</source>
        <translation>دقائق التركيز والاستراحة. يمكنك تغييرها ما دام المؤقت لا يعمل.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>On, through “%1”</source>
        <translation>مفعّل، عبر «%1»</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>افتح مجلد الخطّافات</translation>
    </message>
    <message>
        <source>Orvu couldn’t make the folder for its hooks.</source>
        <translation>تعذّر على Orvu إنشاء مجلد الخطّافات.</translation>
    </message>
    <message>
        <source>Pausing Orvu completes the Raycast session; resuming starts a new one.</source>
        <translation>إيقاف Orvu مؤقتًا يُكمل جلسة Raycast؛ والاستئناف يبدأ جلسة جديدة.</translation>
    </message>
    <message>
        <source>Raycast</source>
        <translation>Raycast</translation>
    </message>
    <message>
        <source>Raycast categories to block, separated by commas. Leave empty to use your Raycast Focus settings.</source>
        <translation>فئات Raycast المراد حظرها، مفصولة بفواصل. اتركه فارغًا لاستخدام إعدادات Raycast Focus لديك.</translation>
    </message>
    <message>
        <source>Removes the Focus sessions from the Focus Report and the widgets on all your devices.</source>
        <translation>يزيل جلسات التركيز من تقرير التركيز ومن الودجات على كل أجهزتك.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>الإيقاع</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>الجلسات</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>أعدّ…</translation>
    </message>
    <message>
        <source>Show exact time</source>
        <translation>اعرض الوقت الدقيق</translation>
    </message>
    <message>
        <source>Start Raycast Focus with Orvu Focus</source>
        <translation>ابدأ Raycast Focus مع تركيز Orvu</translation>
    </message>
    <message>
        <source>Stop syncing Focus sessions?</source>
        <translation>أتوقف مزامنة جلسات التركيز؟</translation>
    </message>
    <message>
        <source>Sync between computers</source>
        <translation>المزامنة بين الحواسيب</translation>
    </message>
    <message>
        <source>Sync unavailable</source>
        <translation>المزامنة غير متاحة</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>مُزامَن</translation>
    </message>
    <message>
        <source>System Focus</source>
        <translation>تركيز النظام</translation>
    </message>
    <message>
        <source>The Focus time you aim for each day. The Focus widget shows your progress.</source>
        <translation>وقت التركيز الذي تهدف إليه كل يوم. تعرض ودجة التركيز تقدّمك.</translation>
    </message>
    <message>
        <source>The sync in “%1” was started again on another computer. Leave, then join with its new setup code.</source>
        <translation>بُدئت المزامنة في «%1» من جديد على حاسوب آخر. غادر، ثم انضم برمز الإعداد الجديد.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>لا يمكن التراجع عن هذا.</translation>
    </message>
    <message>
        <source>This computer forgets the folder’s key. The folder and your other computers keep their sessions; you can join again with the setup code.</source>
        <translation>ينسى هذا الحاسوب مفتاح المجلد. يحتفظ المجلد وحواسيبك الأخرى بجلساتها؛ ويمكنك الانضمام مجددًا برمز الإعداد.</translation>
    </message>
    <message>
        <source>This computer has no key for “%1”. Leave, then join with the setup code.</source>
        <translation>لا يملك هذا الحاسوب مفتاحًا لـ «%1». غادر، ثم انضم برمز الإعداد.</translation>
    </message>
    <message>
        <source>Through “%1”</source>
        <translation>عبر «%1»</translation>
    </message>
    <message>
        <source>Turn on a Focus mode during Focus sessions</source>
        <translation>فعّل وضع تركيز أثناء جلسات التركيز</translation>
    </message>
    <message>
        <source>Waiting for “%1” to arrive from your sync program</source>
        <translation>بانتظار وصول «%1» من برنامج المزامنة</translation>
    </message>
    <message>
        <source>social, gaming</source>
        <translation>مثلًا: social, gaming</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSyncSetupDialog</name>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>اختر مجلدًا…</translation>
    </message>
    <message>
        <source>Choose a folder your sync program keeps alike on all your computers. Orvu keeps its Focus sessions there, encrypted with a key only your computers know.</source>
        <translation>اختر مجلدًا يُبقيه برنامج المزامنة متطابقًا على كل حواسيبك. يحفظ Orvu جلسات التركيز فيه مشفّرة بمفتاح لا تعرفه إلا حواسيبك.</translation>
    </message>
    <message>
        <source>Choose the Synced Folder</source>
        <translation>اختر المجلد المُزامَن</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>تابع</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>انسخ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>المجلد: %1</translation>
    </message>
    <message>
        <source>Join the Focus sync of another computer</source>
        <translation>انضم إلى مزامنة التركيز لحاسوب آخر</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>لم يُختر مجلد</translation>
    </message>
    <message>
        <source>Orvu couldn’t keep the key in the keyring. Unlock the keyring and try again.</source>
        <translation>تعذّر على Orvu حفظ المفتاح في حلقة المفاتيح. افتح قفل حلقة المفاتيح وحاول مجددًا.</translation>
    </message>
    <message>
        <source>Orvu couldn’t set up Focus sync in this folder. Check that the folder can be written and that the keyring is unlocked, then try again.</source>
        <translation>تعذّر على Orvu إعداد مزامنة التركيز في هذا المجلد. تحقق من أن المجلد قابل للكتابة وأن حلقة المفاتيح مفتوحة القفل، ثم حاول مجددًا.</translation>
    </message>
    <message>
        <source>Set Up Focus Sync</source>
        <translation>أعدّ مزامنة التركيز</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>رمز الإعداد</translation>
    </message>
    <message>
        <source>Start a new Focus sync in this folder</source>
        <translation>ابدأ مزامنة تركيز جديدة في هذا المجلد</translation>
    </message>
    <message>
        <source>Start over in this folder</source>
        <translation>ابدأ من جديد في هذا المجلد</translation>
    </message>
    <message>
        <source>Sync Focus sessions through a folder</source>
        <translation>زامن جلسات التركيز عبر مجلد</translation>
    </message>
    <message>
        <source>This folder already holds a Focus sync: starting over resets it on every computer.</source>
        <translation>يحوي هذا المجلد مزامنة تركيز بالفعل: البدء من جديد يصفّرها على كل حاسوب.</translation>
    </message>
    <message>
        <source>This folder holds no Focus sync yet. Start one on another computer, or wait until your sync program has brought the folder here.</source>
        <translation>لا يحوي هذا المجلد مزامنة تركيز بعد. ابدأ واحدة على حاسوب آخر، أو انتظر حتى ينقل برنامج المزامنة المجلد إلى هنا.</translation>
    </message>
    <message>
        <source>This setup code doesn’t fit the Focus sync in this folder. Check the code and try again.</source>
        <translation>رمز الإعداد هذا لا يطابق مزامنة التركيز في هذا المجلد. تحقق من الرمز وحاول مجددًا.</translation>
    </message>
    <message>
        <source>Type this code on each of your other computers to join. It is shown only now: copy it or write it down before you close this window. A lost code cannot be recovered; the sync is then started again.</source>
        <translation>اكتب هذا الرمز على كل حاسوب من حواسيبك الأخرى للانضمام. لا يُعرض إلا الآن: انسخه أو دوّنه قبل إغلاق هذه النافذة. لا يمكن استعادة الرمز المفقود؛ وعندها تُبدأ المزامنة من جديد.</translation>
    </message>
    <message>
        <source>Your setup code</source>
        <translation>رمز الإعداد الخاص بك</translation>
    </message>
</context>
<context>
    <name>orvu::GeneralSettingsTab</name>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>بضعة أعداد مجهولة الهوية (بلا عنوان IP ولا حساب ولا بيانات تقويم). معطّلة افتراضيًا.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Apply app theme to widgets</source>
        <translation>طبّق سمة التطبيق على الودجات</translation>
    </message>
    <message>
        <source>Choose how Orvu looks and appears in the tray and on its app icon.</source>
        <translation>اختر مظهر Orvu وكيفية ظهوره في صينية النظام وعلى أيقونة التطبيق.</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>جهات الاتصال</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>تقارير الانهيار والتجمّد دون حسابك أو اسم جهازك أو بيانات تقويمك. معطّلة افتراضيًا.</translation>
    </message>
    <message>
        <source>Customize Right Sidebar</source>
        <translation>خصّص الشريط الجانبي الأيمن</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>خصّص…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Guest suggestions and avatars always use your Google contacts. Turn this off to keep Orvu out of the system address book.</source>
        <translation>تستخدم اقتراحات الضيوف وصورهم الرمزية جهات اتصال Google دائمًا. عطّل هذا لإبقاء Orvu بعيدًا عن دفتر عناوين النظام.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>الأيقونة</translation>
    </message>
    <message>
        <source>If both the date and countdown are off, Orvu is hidden from the tray.</source>
        <translation>إذا عُطّل التاريخ والعد التنازلي كلاهما، يُخفى Orvu من صينية النظام.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Nerd Fonts</source>
        <translation>Nerd Fonts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Orvu couldn’t change its login entry. Nothing was changed.</source>
        <translation>تعذّر على Orvu تغيير مُدخَل الولوج الخاص به. لم يُغيَّر شيء.</translation>
    </message>
    <message>
        <source>Orvu keeps this icon current, also while it’s closed.</source>
        <translation>يُبقي Orvu هذه الأيقونة محدّثة، حتى وهو مغلق.</translation>
    </message>
    <message>
        <source>Orvu shows this icon while it’s open. While Orvu is closed, your desktop shows the Modern icon.</source>
        <translation>يعرض Orvu هذه الأيقونة وهو مفتوح. وحين يكون Orvu مغلقًا، يعرض سطح مكتبك الأيقونة الحديثة.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>الخصوصية</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Reminders arrive while no Orvu window is open.</source>
        <translation>تصل التذكيرات حتى عندما لا تكون أي نافذة من Orvu مفتوحة.</translation>
    </message>
    <message>
        <source>Restart Orvu to apply the language change.</source>
        <translation>أعد تشغيل Orvu لتطبيق تغيير اللغة.</translation>
    </message>
    <message>
        <source>Right Sidebar</source>
        <translation>الشريط الجانبي الأيمن</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>شغّل في الخلفية عند الولوج</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>أرسل تقارير الانهيار</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>شارك أعداد الاستخدام المجهولة الهوية</translation>
    </message>
    <message>
        <source>Show Orvu in the tray</source>
        <translation>اعرض Orvu في صينية النظام</translation>
    </message>
    <message>
        <source>Show countdown to next event</source>
        <translation>اعرض العد التنازلي للحدث التالي</translation>
    </message>
    <message>
        <source>Show day and date</source>
        <translation>اعرض اليوم والتاريخ</translation>
    </message>
    <message>
        <source>Show event title with countdown</source>
        <translation>اعرض عنوان الحدث مع العد التنازلي</translation>
    </message>
    <message>
        <source>Show today’s date on the app icon</source>
        <translation>اعرض تاريخ اليوم على أيقونة التطبيق</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>حجم النص</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Tray and App Icon</source>
        <translation>صينية النظام وأيقونة التطبيق</translation>
    </message>
    <message>
        <source>Typography &amp; Language</source>
        <translation>الخطوط واللغة</translation>
    </message>
    <message>
        <source>Use contacts from this computer</source>
        <translation>استخدم جهات الاتصال من هذا الحاسوب</translation>
    </message>
    <message>
        <source>Use live calendar updates</source>
        <translation>استخدم تحديثات التقويم المباشرة</translation>
    </message>
    <message>
        <source>When off, widgets follow the system appearance. Desktop tint always uses system colors for readability.</source>
        <translation>عند التعطيل، تتبع الودجات مظهر النظام. تستخدم صبغة سطح المكتب ألوان النظام دائمًا لسهولة القراءة.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>الودجات</translation>
    </message>
</context>
<context>
    <name>orvu::GoToDatePanel</name>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>انتقل</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
</context>
<context>
    <name>orvu::GoogleClientForm</name>
    <message>
        <source>A client ID ends in “.apps.googleusercontent.com”.</source>
        <translation>ينتهي معرّف العميل بـ «.apps.googleusercontent.com».</translation>
    </message>
    <message>
        <source>A client secret is 16 to 128 letters, digits, “-” and “_”.</source>
        <translation>سرّ العميل من 16 إلى 128 حرفًا أو رقمًا أو «-» أو «_».</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>معرّف العميل</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>سرّ العميل</translation>
    </message>
    <message>
        <source>Enter the client ID and secret as Google’s cloud console shows them.</source>
        <translation>أدخل معرّف العميل وسرّه كما تعرضهما وحدة تحكم Google السحابية.</translation>
    </message>
    <message>
        <source>Orvu couldn’t read the client settings you already have, so it changed nothing.</source>
        <translation>تعذّر على Orvu قراءة إعدادات العميل الموجودة لديك، لذا لم يغيّر شيئًا.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the client. Nothing was changed.</source>
        <translation>تعذّر على Orvu حفظ العميل. لم يُغيَّر شيء.</translation>
    </message>
    <message>
        <source>Orvu saved the client but couldn’t read it back.</source>
        <translation>حفظ Orvu العميل لكنه تعذّر عليه قراءته مجددًا.</translation>
    </message>
    <message>
        <source>This copy of Orvu comes without a Google client for signing in. You can use one of your own: create an OAuth client of the type “Desktop app” in Google’s cloud console and enter its client ID and secret here. Orvu keeps them in your own settings, readable only by you.</source>
        <translation>تأتي هذه النسخة من Orvu دون عميل Google لتسجيل الدخول. يمكنك استخدام عميل خاص بك: أنشئ عميل OAuth من نوع «Desktop app» في وحدة تحكم Google السحابية وأدخل معرّف العميل وسرّه هنا. يحفظهما Orvu في إعداداتك الخاصة، ولا يقرؤهما أحد سواك.</translation>
    </message>
    <message>
        <source>Use This Client</source>
        <translation>استخدم هذا العميل</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImport</name>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1</numerusform>
            <numerusform>%1 وآخر</numerusform>
            <numerusform>%1 وآخران</numerusform>
            <numerusform>%1 و%Ln أخرى</numerusform>
            <numerusform>%1 و%Ln أخرى</numerusform>
            <numerusform>%1 و%Ln أخرى</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries cancel occurrences of repeating events that this import does not hold; nothing was added for them.</source>
        <translation>
            <numerusform>لا إدخالات تُلغي تكرارات من أحداث متكررة لا يتضمنها هذا الاستيراد.</numerusform>
            <numerusform>إدخال واحد يُلغي تكرارًا من حدث متكرر لا يتضمنه هذا الاستيراد؛ لم يُضَف شيء مقابله.</numerusform>
            <numerusform>إدخالان يُلغيان تكرارات من أحداث متكررة لا يتضمنها هذا الاستيراد؛ لم يُضَف شيء مقابلهما.</numerusform>
            <numerusform>%Ln إدخالات تُلغي تكرارات من أحداث متكررة لا يتضمنها هذا الاستيراد؛ لم يُضَف شيء مقابلها.</numerusform>
            <numerusform>%Ln إدخالًا تُلغي تكرارات من أحداث متكررة لا يتضمنها هذا الاستيراد؛ لم يُضَف شيء مقابلها.</numerusform>
            <numerusform>%Ln إدخال تُلغي تكرارات من أحداث متكررة لا يتضمنها هذا الاستيراد؛ لم يُضَف شيء مقابلها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries change occurrences of repeating events that this import does not hold; they were added as events of their own.</source>
        <translation>
            <numerusform>لا إدخالات تغيّر تكرارات من أحداث متكررة لا يتضمنها هذا الاستيراد.</numerusform>
            <numerusform>إدخال واحد يغيّر تكرارًا من حدث متكرر لا يتضمنه هذا الاستيراد؛ أُضيف كحدث مستقل.</numerusform>
            <numerusform>إدخالان يغيّران تكرارات من أحداث متكررة لا يتضمنها هذا الاستيراد؛ أُضيفا كحدثين مستقلين.</numerusform>
            <numerusform>%Ln إدخالات تغيّر تكرارات من أحداث متكررة لا يتضمنها هذا الاستيراد؛ أُضيفت كأحداث مستقلة.</numerusform>
            <numerusform>%Ln إدخالًا تغيّر تكرارات من أحداث متكررة لا يتضمنها هذا الاستيراد؛ أُضيفت كأحداث مستقلة.</numerusform>
            <numerusform>%Ln إدخال تغيّر تكرارات من أحداث متكررة لا يتضمنها هذا الاستيراد؛ أُضيفت كأحداث مستقلة.</numerusform>
        </translation>
    </message>
    <message>
        <source>A file ends in the middle of an entry, which was not imported.</source>
        <translation>ينتهي أحد الملفات في منتصف إدخال، ولم يُستورد هذا الإدخال.</translation>
    </message>
    <message>
        <source>A file that could not be read was not imported.</source>
        <translation>لم يُستورد ملف تعذّرت قراءته.</translation>
    </message>
    <message>
        <source>A file with an entry larger than 1 MB was not imported.</source>
        <translation>لم يُستورد ملف فيه إدخال أكبر من 1 ميغابايت.</translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2 before the import stopped.</source>
        <translation>
            <numerusform>أُضيف %L1 من أصل %Ln حدث إلى %2 قبل توقف الاستيراد.</numerusform>
            <numerusform>أُضيف %L1 من أصل حدث واحد إلى %2 قبل توقف الاستيراد.</numerusform>
            <numerusform>أُضيف %L1 من أصل حدثين إلى %2 قبل توقف الاستيراد.</numerusform>
            <numerusform>أُضيف %L1 من أصل %Ln أحداث إلى %2 قبل توقف الاستيراد.</numerusform>
            <numerusform>أُضيف %L1 من أصل %Ln حدثًا إلى %2 قبل توقف الاستيراد.</numerusform>
            <numerusform>أُضيف %L1 من أصل %Ln حدث إلى %2 قبل توقف الاستيراد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2; the import was cancelled.</source>
        <translation>
            <numerusform>أُضيف %L1 من أصل %Ln حدث إلى %2؛ أُلغي الاستيراد.</numerusform>
            <numerusform>أُضيف %L1 من أصل حدث واحد إلى %2؛ أُلغي الاستيراد.</numerusform>
            <numerusform>أُضيف %L1 من أصل حدثين إلى %2؛ أُلغي الاستيراد.</numerusform>
            <numerusform>أُضيف %L1 من أصل %Ln أحداث إلى %2؛ أُلغي الاستيراد.</numerusform>
            <numerusform>أُضيف %L1 من أصل %Ln حدثًا إلى %2؛ أُلغي الاستيراد.</numerusform>
            <numerusform>أُضيف %L1 من أصل %Ln حدث إلى %2؛ أُلغي الاستيراد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln events to %1.</source>
        <translation>
            <numerusform>لم يُضَف أي حدث إلى %1.</numerusform>
            <numerusform>أُضيف حدث واحد إلى %1.</numerusform>
            <numerusform>أُضيف حدثان إلى %1.</numerusform>
            <numerusform>أُضيفت %Ln أحداث إلى %1.</numerusform>
            <numerusform>أُضيف %Ln حدثًا إلى %1.</numerusform>
            <numerusform>أُضيف %Ln حدث إلى %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>ملفات التقويم (*.ics)</translation>
    </message>
    <message>
        <source>Choose a calendar that Orvu can edit.</source>
        <translation>اختر تقويمًا يستطيع Orvu تحريره.</translation>
    </message>
    <message>
        <source>Connect or enable a calendar that Orvu can edit, then try again.</source>
        <translation>صِل أو فعّل تقويمًا يستطيع Orvu تحريره، ثم حاول مجددًا.</translation>
    </message>
    <message>
        <source>Couldn’t import .ics</source>
        <translation>تعذّر استيراد .ics</translation>
    </message>
    <message>
        <source>Events marked as cancelled were not imported.</source>
        <translation>لم تُستورد الأحداث المعلّمة كملغاة.</translation>
    </message>
    <message>
        <source>Import .ics File</source>
        <translation>استورد ملف .ics</translation>
    </message>
    <message>
        <source>Imported .ics</source>
        <translation>استُورد .ics</translation>
    </message>
    <message>
        <source>One entry cancels an occurrence of a repeating event that this import does not hold; nothing was added for it.</source>
        <translation>يُلغي أحد الإدخالات تكرارًا لحدث متكرر لا يتضمنه هذا الاستيراد؛ ولم يُضَف له شيء.</translation>
    </message>
    <message>
        <source>One entry changes an occurrence of a repeating event that this import does not hold; it was added as an event of its own.</source>
        <translation>يُغيّر أحد الإدخالات تكرارًا لحدث متكرر لا يتضمنه هذا الاستيراد؛ وقد أُضيف حدثًا مستقلًا.</translation>
    </message>
    <message>
        <source>Only the first 10,000 events were imported.</source>
        <translation>لم يُستورد إلا أول 10,000 حدث.</translation>
    </message>
    <message>
        <source>Orvu could not save the imported events. Please try again.</source>
        <translation>تعذّر على Orvu حفظ الأحداث المستوردة. يُرجى المحاولة مجددًا.</translation>
    </message>
    <message>
        <source>Some events come more than once; only the latest copy of each was imported.</source>
        <translation>بعض الأحداث مكررة؛ لم تُستورد إلا أحدث نسخة من كل منها.</translation>
    </message>
    <message>
        <source>Some repeat rules, reminders or guests could not be imported.</source>
        <translation>تعذّر استيراد بعض قواعد التكرار أو التذكيرات أو الضيوف.</translation>
    </message>
    <message>
        <source>These repeating events were not imported, as their time zone matches none that Google Calendar knows: %1.</source>
        <translation>لم تُستورد هذه الأحداث المتكررة، لأن منطقتها الزمنية لا تطابق أيًّا مما يعرفه تقويم Google: %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>تعذّرت قراءة هذا الملف.</translation>
    </message>
    <message>
        <source>This file doesn’t contain any supported calendar events.</source>
        <translation>لا يحتوي هذا الملف على أي أحداث تقويم مدعومة.</translation>
    </message>
    <message>
        <source>This file has an entry larger than 1 MB, more than Orvu imports.</source>
        <translation>يحتوي هذا الملف على إدخال أكبر من 1 ميغابايت، وهو أكثر مما يستورده Orvu.</translation>
    </message>
    <message>
        <source>This file holds only cancelled events, which are not imported.</source>
        <translation>لا يحتوي هذا الملف إلا على أحداث ملغاة، وهي لا تُستورد.</translation>
    </message>
    <message>
        <source>This file is larger than 10 MB, more than Orvu imports.</source>
        <translation>حجم هذا الملف أكبر من 10 ميغابايت، وهو أكثر مما يستورده Orvu.</translation>
    </message>
    <message>
        <source>This repeating event was not imported, as its time zone matches none that Google Calendar knows: %1.</source>
        <translation>لم يُستورد هذا الحدث المتكرر، لأن منطقته الزمنية لا تطابق أيًّا مما يعرفه تقويم Google: %1.</translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>«%1» من %2</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportDestinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Choose where to add the events from this .ics file.</source>
        <translation>اختر أين تُضاف الأحداث من ملف .ics هذا.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استورد</translation>
    </message>
    <message>
        <source>Import calendar events</source>
        <translation>استيراد أحداث التقويم</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>استورد إلى</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportProgressSheet</name>
    <message numerus="yes">
        <source>Added %L1 of %Ln events</source>
        <translation>
            <numerusform>أُضيف %L1 من أصل %Ln حدث</numerusform>
            <numerusform>أُضيف %L1 من أصل حدث واحد</numerusform>
            <numerusform>أُضيف %L1 من أصل حدثين</numerusform>
            <numerusform>أُضيف %L1 من أصل %Ln أحداث</numerusform>
            <numerusform>أُضيف %L1 من أصل %Ln حدثًا</numerusform>
            <numerusform>أُضيف %L1 من أصل %Ln حدث</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Importing calendar events</source>
        <translation>يجري استيراد أحداث التقويم</translation>
    </message>
    <message>
        <source>Stopping after the events being added…</source>
        <translation>يجري الإيقاف بعد الأحداث الجاري إضافتها…</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertRow</name>
    <message>
        <source>Remove %1</source>
        <translation>أزل %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertsSection</name>
    <message>
        <source>Add</source>
        <translation>أضف</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>أضف تنبيهًا</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>التنبيهات</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>Calendar default</source>
        <translation>افتراضي التقويم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>اختر أي وقت حتى أربعة أسابيع قبل الحدث.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>مخصص…</translation>
    </message>
    <message>
        <source>No alert</source>
        <translation>بلا تنبيه</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>استخدم افتراضي التقويم</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAttendanceRow</name>
    <message>
        <source>Going?</source>
        <translation>هل ستحضر؟</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAutoDeclineSection</name>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>الدردشة: عدم الإزعاج</translation>
    </message>
    <message>
        <source>Decline meetings</source>
        <translation>ارفض الاجتماعات</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>رسالة الرفض</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>أيّها</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorCalendarSection</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>يتطلب %1 تقويم Google أساسيًا قابلًا للتحرير.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>روتين</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>الظهور بصفة</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>الظهور</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDateTimeSection</name>
    <message>
        <source>Add time</source>
        <translation>أضف وقتًا</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>طوال اليوم</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>حرّر التاريخ والوقت</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>ينتهي</translation>
    </message>
    <message>
        <source>Ends in</source>
        <comment>label of the time zone the event ends in</comment>
        <translation>المنطقة الزمنية للانتهاء</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>يبدأ</translation>
    </message>
    <message>
        <source>Starts in</source>
        <comment>label of the time zone the event starts in</comment>
        <translation>المنطقة الزمنية للبدء</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>أضف وصفًا</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>حرّر الوصف</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>اعرض أقل</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>اعرض المزيد</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDraftHeader</name>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestRow</name>
    <message>
        <source>Remove %1</source>
        <translation>أزل %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestsSection</name>
    <message>
        <source>Add people or rooms</source>
        <translation>أضف أشخاصًا أو قاعات</translation>
    </message>
    <message>
        <source>Find a Time</source>
        <translation>ابحث عن وقت</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>الضيوف</translation>
    </message>
    <message>
        <source>Guests can</source>
        <translation>يمكن للضيوف</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>ادعُ آخرين</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>عدّل الحدث</translation>
    </message>
    <message>
        <source>Propose New Time…</source>
        <translation>اقترح وقتًا جديدًا…</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>اعرض قائمة الضيوف</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorHeader</name>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Kept on this computer. Click to send it now.</source>
        <translation>محفوظ على هذا الحاسوب. انقر لإرساله الآن.</translation>
    </message>
    <message>
        <source>Not saved — Retry</source>
        <translation>لم يُحفظ — أعد المحاولة</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>حُفظ</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>يجري الحفظ…</translation>
    </message>
    <message>
        <source>Title required</source>
        <translation>العنوان مطلوب</translation>
    </message>
    <message>
        <source>Waiting for Google</source>
        <translation>بانتظار Google</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorLocationVideoSection</name>
    <message>
        <source>Add location</source>
        <translation>أضف مكانًا</translation>
    </message>
    <message>
        <source>Enter a valid link</source>
        <translation>أدخل رابطًا صالحًا</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضم</translation>
    </message>
    <message>
        <source>Location &amp; Video</source>
        <translation>المكان والفيديو</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorQuestionDialogs</name>
    <message>
        <source>Contacts access is off</source>
        <translation>الوصول إلى جهات الاتصال معطّل</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>تعذّر تحديث السلسلة</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>افتح الإعدادات</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>يمكنك مواصلة إضافة الضيوف يدويًا أو تفعيل جهات الاتصال لـ Orvu في الإعدادات.</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorRepeatRows</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n مرة</numerusform>
            <numerusform>مرة واحدة</numerusform>
            <numerusform>مرتان</numerusform>
            <numerusform>%n مرات</numerusform>
            <numerusform>%n مرة</numerusform>
            <numerusform>%n مرة</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>بعد…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>حُفظت القاعدة المخصصة من Google</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>تاريخ النهاية</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>ينتهي</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>مرات التكرار</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>في تاريخ</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>التكرار في</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorSection</name>
    <message>
        <source>Heading</source>
        <translation>العنوان الرئيسي</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTaskSections</name>
    <message>
        <source>Add a date</source>
        <translation>أضف تاريخًا</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>أضف ملاحظات</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>الاستحقاق</translation>
    </message>
    <message>
        <source>List</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>أزل التاريخ</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTitleSection</name>
    <message>
        <source>Add title or describe event</source>
        <translation>أضف عنوانًا أو صف الحدث</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorWorkingLocationSection</name>
    <message>
        <source>Location name</source>
        <translation>اسم المكان</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>اسم المكتب (اختياري)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>محدد</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowCommands</name>
    <message>
        <source>Google Tasks stores only a due date — its API cannot record a time of day. The time you just set is kept by Orvu on this computer, so the task still appears as all-day in Google Calendar and on your other devices.</source>
        <translation>لا يحفظ Google Tasks إلا تاريخ الاستحقاق — فواجهته البرمجية لا تسجّل وقتًا من اليوم. يحتفظ Orvu بالوقت الذي ضبطته للتو على هذا الحاسوب، لذا تظل المهمة تظهر طوال اليوم في تقويم Google وعلى أجهزتك الأخرى.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>فهمت</translation>
    </message>
    <message>
        <source>Task times stay in Orvu</source>
        <translation>تبقى أوقات المهام في Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowScene</name>
    <message>
        <source>The file that holds your calendar data is damaged. Orvu can restore its last backup, or set the damaged file aside and start afresh; the damaged file is kept either way.</source>
        <translation>الملف الذي يحوي بيانات تقويمك تالف. يستطيع Orvu استعادة آخر نسخة احتياطية، أو تنحية الملف التالف جانبًا والبدء من جديد؛ ويُحتفظ بالملف التالف في الحالتين.</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowToolbar</name>
    <message>
        <source>Calendars</source>
        <translation>التقاويم</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>الدعوات</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>شهر</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>حدث جديد</translation>
    </message>
    <message>
        <source>New event (C)</source>
        <translation>حدث جديد (C)</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>خطّط لوقت التركيز</translation>
    </message>
    <message>
        <source>Plan Focus time (F)</source>
        <translation>خطّط لوقت التركيز (F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>حدّث</translation>
    </message>
    <message>
        <source>Refresh (R)</source>
        <translation>حدّث (R)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ابحث</translation>
    </message>
    <message>
        <source>Search (/)</source>
        <translation>ابحث (/)</translation>
    </message>
    <message>
        <source>Toggle right sidebar</source>
        <translation>بدّل الشريط الجانبي الأيمن</translation>
    </message>
    <message>
        <source>View Mode</source>
        <translation>وضع العرض</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>أسبوع</translation>
    </message>
</context>
<context>
    <name>orvu::MeetingProviderRow</name>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>صِل حساب Microsoft للعمل/المدرسة</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>صِل Zoom</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>يجري الاتصال</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>اقطع الاتصال</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>غير متصل</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarMenu</name>
    <message>
        <source>%1 mode</source>
        <translation>وضع %1</translation>
    </message>
    <message>
        <source>ALL DAY</source>
        <translation>طوال اليوم</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>طوال اليوم</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>استراحة</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضم</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>انضم إلى مكالمة %1</translation>
    </message>
    <message>
        <source>No upcoming events</source>
        <translation>لا أحداث قادمة</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>أوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>أنهِ Orvu</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>صفّر المؤقت</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>محدد</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Skip to next session</source>
        <translation>تخطَّ إلى الجلسة التالية</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Starting Orvu…</source>
        <translation>يجري بدء Orvu…</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>تقدم المؤقت</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>القادمة</translation>
    </message>
    <message>
        <source>Upcoming %1</source>
        <translation>القادمة %1</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarPanelWindow</name>
    <message>
        <source>Orvu menu</source>
        <translation>قائمة Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MiniCalendarView</name>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>محدد</translation>
    </message>
</context>
<context>
    <name>orvu::NewCalendarSheet</name>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Action failed.</source>
        <translation>فشل الإجراء.</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>اسم التقويم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>أنشئ</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>تقويم جديد</translation>
    </message>
</context>
<context>
    <name>orvu::NotificationsSettingsTab</name>
    <message>
        <source>A nudge shortly before a meeting ends, so you can wrap up.</source>
        <translation>تنبيه قبيل انتهاء الاجتماع لتتمكن من اختتامه.</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>أضف تنبيهًا</translation>
    </message>
    <message>
        <source>Alert before end</source>
        <translation>تنبيه قبل الانتهاء</translation>
    </message>
    <message>
        <source>Alerts on this device</source>
        <translation>التنبيهات على هذا الجهاز</translation>
    </message>
    <message>
        <source>All-day events</source>
        <translation>أحداث طوال اليوم</translation>
    </message>
    <message>
        <source>An invitation you haven’t responded to stays silent until you accept it.</source>
        <translation>تبقى الدعوة التي لم تردّ عليها صامتة حتى تقبلها.</translation>
    </message>
    <message>
        <source>App Icon Badge</source>
        <translation>شارة أيقونة التطبيق</translation>
    </message>
    <message>
        <source>App icon badge cleared. Scheduled and delivered notifications were not removed.</source>
        <translation>مُسحت شارة أيقونة التطبيق. لم تُزَل الإشعارات المجدولة والمسلَّمة.</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>المكالمات</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>تحقق مجددًا</translation>
    </message>
    <message>
        <source>Choose event alerts, meeting reminders, invitations, conflicts, and the app icon badge.</source>
        <translation>اختر تنبيهات الأحداث وتذكيرات الاجتماعات والدعوات والتعارضات وشارة أيقونة التطبيق.</translation>
    </message>
    <message>
        <source>Clear Notification Badge</source>
        <translation>امسح شارة الإشعارات</translation>
    </message>
    <message>
        <source>Create travel buffers for events with locations and alert when it’s time to leave.</source>
        <translation>أنشئ فترات تنقّل للأحداث ذات الأماكن ونبّه عند حلول وقت المغادرة.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>مخصص…</translation>
    </message>
    <message>
        <source>Default Alerts</source>
        <translation>التنبيهات الافتراضية</translation>
    </message>
    <message>
        <source>Event alerts appear once your desktop’s notification service is running.</source>
        <translation>تظهر تنبيهات الأحداث بمجرد تشغيل خدمة الإشعارات في سطح مكتبك.</translation>
    </message>
    <message>
        <source>Meeting ending alert</source>
        <translation>تنبيه انتهاء الاجتماع</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>الاجتماعات</translation>
    </message>
    <message>
        <source>No alerts for timed events</source>
        <translation>لا تنبيهات للأحداث المحددة بوقت</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>لا توجد خدمة إشعارات قيد التشغيل</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Notify on new invitations</source>
        <translation>أشعرني بالدعوات الجديدة</translation>
    </message>
    <message>
        <source>Notify on schedule conflicts</source>
        <translation>أشعرني بتعارضات المواعيد</translation>
    </message>
    <message>
        <source>Only alert for events you answered</source>
        <translation>نبّه فقط للأحداث التي رددت عليها</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>أزل التنبيه</translation>
    </message>
    <message>
        <source>Timed event alert</source>
        <translation>تنبيه الأحداث المحددة بوقت</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>وقت التنقل</translation>
    </message>
    <message>
        <source>Up to five alerts. These apply to timed events without an event-specific reminder.</source>
        <translation>حتى خمسة تنبيهات. تنطبق على الأحداث المحددة بوقت التي ليس لها تذكير خاص بها.</translation>
    </message>
    <message>
        <source>Use this to keep alerts on one device only.</source>
        <translation>استخدم هذا لإبقاء التنبيهات على جهاز واحد فقط.</translation>
    </message>
    <message>
        <source>Video calls always show an alert 1 minute before.</source>
        <translation>تعرض مكالمات الفيديو تنبيهًا دائمًا قبل دقيقة واحدة.</translation>
    </message>
</context>
<context>
    <name>orvu::OfflineBanner</name>
    <message>
        <source>Offline — changes will sync when you&apos;re back online.</source>
        <translation>غير متصل — ستُزامَن التغييرات عند عودتك إلى الاتصال.</translation>
    </message>
</context>
<context>
    <name>orvu::OpenSourceLicensesView</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>تراخيص المصادر المفتوحة</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroEndButton</name>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>أنهِ الفترة</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroExtendButton</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 د</translation>
    </message>
    <message numerus="yes">
        <source>Add %n minutes</source>
        <translation>
            <numerusform>أضف %n دقيقة</numerusform>
            <numerusform>أضف دقيقة واحدة</numerusform>
            <numerusform>أضف دقيقتين</numerusform>
            <numerusform>أضف %n دقائق</numerusform>
            <numerusform>أضف %n دقيقة</numerusform>
            <numerusform>أضف %n دقيقة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroLengthPicker</name>
    <message>
        <source>Focus length</source>
        <translation>مدة التركيز</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMediumLayout</name>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMoreButton</name>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroPromptCard</name>
    <message>
        <source>Focus block started: %1. Switch?</source>
        <translation>بدأت فترة تركيز: %1. أتنتقل إليها؟</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>button: release the rest of the block</comment>
        <translation>حرّر الوقت</translation>
    </message>
    <message>
        <source>Free the rest of the block?</source>
        <translation>أتحرّر بقية الفترة؟</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>أبقِ</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>أبقِ الحالي</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>بدّل</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroService</name>
    <message>
        <source>Block moved</source>
        <translation>نُقلت الفترة</translation>
    </message>
    <message>
        <source>Block removed</source>
        <translation>أُزيلت الفترة</translation>
    </message>
    <message>
        <source>Choose one of the lengths 5/1, 15/3, 25/5 or 45/15.</source>
        <translation>اختر إحدى المدد 5/1 أو 15/3 أو 25/5 أو 45/15.</translation>
    </message>
    <message numerus="yes">
        <source>Extend by %1 to %n minutes.</source>
        <translation>
            <numerusform>مدّد بمقدار %1 إلى %n دقيقة.</numerusform>
            <numerusform>مدّد بمقدار %1 إلى دقيقة واحدة.</numerusform>
            <numerusform>مدّد بمقدار %1 إلى دقيقتين.</numerusform>
            <numerusform>مدّد بمقدار %1 إلى %n دقائق.</numerusform>
            <numerusform>مدّد بمقدار %1 إلى %n دقيقة.</numerusform>
            <numerusform>مدّد بمقدار %1 إلى %n دقيقة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Focus for %1 to %n minutes.</source>
        <translation>
            <numerusform>ركّز لمدة %1 إلى %n دقيقة.</numerusform>
            <numerusform>ركّز لمدة %1 إلى دقيقة واحدة.</numerusform>
            <numerusform>ركّز لمدة %1 إلى دقيقتين.</numerusform>
            <numerusform>ركّز لمدة %1 إلى %n دقائق.</numerusform>
            <numerusform>ركّز لمدة %1 إلى %n دقيقة.</numerusform>
            <numerusform>ركّز لمدة %1 إلى %n دقيقة.</numerusform>
        </translation>
    </message>
    <message>
        <source>The length changes only while the timer is at rest.</source>
        <translation>لا تتغير المدة إلا والمؤقت متوقف.</translation>
    </message>
    <message>
        <source>The timer is running or paused.</source>
        <translation>المؤقت يعمل أو متوقف مؤقتًا.</translation>
    </message>
    <message>
        <source>There is no phase to extend.</source>
        <translation>لا توجد مرحلة لتمديدها.</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSizeLayout</name>
    <message>
        <source>Done for Now</source>
        <translation>يكفي الآن</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>تركيز لمدة</translation>
    </message>
    <message>
        <source>If you&apos;re in the flow, keep going.</source>
        <translation>إن كنت في حالة انسجام، فتابع.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>أوقف مؤقتًا</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>حتى %1</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSmallLayout</name>
    <message>
        <source>Break</source>
        <translation>استراحة</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>انتهت الاستراحة</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>تركيز %1 د</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>انتهى التركيز</translation>
    </message>
</context>
<context>
    <name>orvu::RateLimitBanner</name>
    <message>
        <source>Sync now</source>
        <translation>زامن الآن</translation>
    </message>
    <message>
        <source>Sync paused by Google rate limit. Resuming in %1s.</source>
        <translation>أوقفت Google المزامنة مؤقتًا بسبب حد المعدل. تُستأنف خلال %1 ث.</translation>
    </message>
</context>
<context>
    <name>orvu::ResponsivenessReportWindow</name>
    <message>
        <source>Orvu — Responsiveness Report</source>
        <translation>Orvu — تقرير الاستجابة</translation>
    </message>
</context>
<context>
    <name>orvu::RightPaneController</name>
    <message>
        <source>Inspector</source>
        <translation>المفتش</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>خطّط لوقت التركيز</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ابحث</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>الودجات</translation>
    </message>
</context>
<context>
    <name>orvu::RightSidebarContentModifier</name>
    <message>
        <source>Focus report</source>
        <translation>تقرير التركيز</translation>
    </message>
</context>
<context>
    <name>orvu::ScopeReconnectBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>اصرف</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>لا تسأل مجددًا</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for %1</source>
        <translation>لا تسأل مجددًا عن %1</translation>
    </message>
    <message>
        <source>Google Tasks, meeting rooms and availability need permissions these accounts have not granted yet: </source>
        <translation>تحتاج Google Tasks وقاعات الاجتماعات والتوفر إلى أذونات لم تمنحها هذه الحسابات بعد: </translation>
    </message>
    <message>
        <source>New Google permissions needed</source>
        <translation>يلزم منح أذونات Google جديدة</translation>
    </message>
    <message>
        <source>·  Click to reconnect.</source>
        <translation>·  انقر لإعادة التوصيل.</translation>
    </message>
</context>
<context>
    <name>orvu::SearchPaneView</name>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>تحقق من الإملاء أو جرّب بحثًا جديدًا.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>امسح البحث</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>انسخ الرابط</translation>
    </message>
    <message>
        <source>Events could not be read just now. Orvu will try again.</source>
        <translation>تعذّرت قراءة الأحداث حاليًا. سيحاول Orvu مجددًا.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضم</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>لا نتائج لـ «%1»</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>افتح</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Search events...</source>
        <translation>ابحث في الأحداث...</translation>
    </message>
    <message>
        <source>Titles, places and notes, a year back and ahead.</source>
        <translation>العناوين والأماكن والملاحظات، لسنة مضت وسنة قادمة.</translation>
    </message>
</context>
<context>
    <name>orvu::SearchResultsListModel</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n past</source>
        <translation>
            <numerusform>لا أحداث سابقة</numerusform>
            <numerusform>حدث سابق واحد</numerusform>
            <numerusform>حدثان سابقان</numerusform>
            <numerusform>%n أحداث سابقة</numerusform>
            <numerusform>%n حدثًا سابقًا</numerusform>
            <numerusform>%n حدث سابق</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>لا أحداث قادمة</numerusform>
            <numerusform>حدث قادم واحد</numerusform>
            <numerusform>حدثان قادمان</numerusform>
            <numerusform>%n أحداث قادمة</numerusform>
            <numerusform>%n حدثًا قادمًا</numerusform>
            <numerusform>%n حدث قادم</numerusform>
        </translation>
    </message>
    <message>
        <source>Past · %1</source>
        <translation>السابقة · %1</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>اعرض %1 أخرى</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsAdvancedToggle</name>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>مطويّ</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>موسَّع</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsHelpIcon</name>
    <message>
        <source>Help</source>
        <translation>المساعدة</translation>
    </message>
</context>
<context>
    <name>orvu::ShortcutsHelpPopover</name>
    <message>
        <source>Add a program or script named exactly &lt;b&gt;“orvu Focus On”&lt;/b&gt; that turns your Focus mode on.</source>
        <translation>أضف برنامجًا أو سكربتًا اسمه بالضبط &lt;b&gt;«orvu Focus On»&lt;/b&gt; يشغّل وضع التركيز لديك.</translation>
    </message>
    <message>
        <source>Add a second one named exactly &lt;b&gt;“orvu Focus Off”&lt;/b&gt; that turns it off.</source>
        <translation>أضف ثانيًا اسمه بالضبط &lt;b&gt;«orvu Focus Off»&lt;/b&gt; يوقفه.</translation>
    </message>
    <message>
        <source>Create two hooks</source>
        <translation>أنشئ خطّافين</translation>
    </message>
    <message>
        <source>Make both executable and writable only by you.</source>
        <translation>اجعل كليهما قابلًا للتنفيذ وقابلًا للكتابة لك وحدك.</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>افتح مجلد الخطّافات</translation>
    </message>
    <message>
        <source>Open the hooks folder.</source>
        <translation>افتح مجلد الخطّافات.</translation>
    </message>
    <message>
        <source>Orvu runs them in the background to switch your Focus mode. During a Focus session it also turns on your desktop’s do-not-disturb.</source>
        <translation>يشغّلها Orvu في الخلفية لتبديل وضع التركيز لديك. وأثناء جلسة التركيز يفعّل أيضًا وضع عدم الإزعاج في سطح مكتبك.</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarDisclosureHeader</name>
    <message>
        <source>Collapsed</source>
        <translation>مطويّ</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>موسَّع</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarOverflowScroll</name>
    <message>
        <source>More below</source>
        <translation>المزيد أدناه</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarSettingsTab</name>
    <message>
        <source>Choose which widgets the right sidebar shows and in what order.</source>
        <translation>اختر الودجات التي يعرضها الشريط الجانبي الأيمن وترتيبها.</translation>
    </message>
    <message>
        <source>Default layout</source>
        <translation>التخطيط الافتراضي</translation>
    </message>
    <message>
        <source>Focus and break timer with a progress ring.</source>
        <translation>مؤقّت للتركيز والاستراحة مع حلقة تقدّم.</translation>
    </message>
    <message>
        <source>Google Tasks due today, with a box to tick.</source>
        <translation>مهام Google Tasks المستحقة اليوم، مع مربع للتأشير.</translation>
    </message>
    <message>
        <source>Hidden widgets keep their place, so switching one back on puts it where it was.</source>
        <translation>تحتفظ الودجات المخفية بمكانها، فإعادة تفعيل إحداها تضعها حيث كانت.</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>انقل لأسفل</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>انقل لأعلى</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>صفّر</translation>
    </message>
    <message>
        <source>Restores the original widgets and order.</source>
        <translation>يستعيد الودجات الأصلية وترتيبها.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>الشريط الجانبي</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>أحداث اليوم والغد بلمحة.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>الودجات</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsTableModel</name>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>منذ %n يوم</numerusform>
            <numerusform>منذ يوم واحد</numerusform>
            <numerusform>منذ يومين</numerusform>
            <numerusform>منذ %n أيام</numerusform>
            <numerusform>منذ %n يومًا</numerusform>
            <numerusform>منذ %n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>منذ %n ساعة</numerusform>
            <numerusform>منذ ساعة واحدة</numerusform>
            <numerusform>منذ ساعتين</numerusform>
            <numerusform>منذ %n ساعات</numerusform>
            <numerusform>منذ %n ساعة</numerusform>
            <numerusform>منذ %n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>منذ %n دقيقة</numerusform>
            <numerusform>منذ دقيقة واحدة</numerusform>
            <numerusform>منذ دقيقتين</numerusform>
            <numerusform>منذ %n دقائق</numerusform>
            <numerusform>منذ %n دقيقة</numerusform>
            <numerusform>منذ %n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Access</source>
        <translation>الوصول</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>المؤشر</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>الأحداث</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>آخر مزامنة</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>On</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>هذا التشغيل</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>in the future</source>
        <translation>في المستقبل</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>قبل لحظات</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>أمس</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsView</name>
    <message>
        <source>Copied</source>
        <translation>نُسخ</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>انسخ التقرير</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>No calendars are stored on this computer.</source>
        <translation>لا تقاويم مخزنة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>حدّث</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>تشخيص المزامنة</translation>
    </message>
</context>
<context>
    <name>orvu::SyncedSettingsRows</name>
    <message>
        <source>Last successful sync</source>
        <translation>آخر مزامنة ناجحة</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>لم يُزامَن بعد</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Settings, task list colors and account names are kept, encrypted, in the synced folder you set up for focus sessions, and merged whenever you open the app, so every computer that joined that folder shares them. Google accounts stay in each computer&apos;s keyring: this switch does not affect them.</source>
        <translation>تُحفظ الإعدادات وألوان قوائم المهام وأسماء الحسابات مشفّرة في المجلد المُزامَن الذي أعددته لجلسات التركيز، وتُدمج كلما فتحت التطبيق، فيتشاركها كل حاسوب انضم إلى ذلك المجلد. تبقى حسابات Google في حلقة مفاتيح كل حاسوب: لا يؤثر هذا المفتاح فيها.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>زامن الآن</translation>
    </message>
    <message>
        <source>Sync Settings Now</source>
        <translation>زامن الإعدادات الآن</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>فشلت المزامنة</translation>
    </message>
    <message>
        <source>Sync settings through the synced folder</source>
        <translation>زامن الإعدادات عبر المجلد المُزامَن</translation>
    </message>
    <message>
        <source>Synced folder unavailable</source>
        <translation>المجلد المُزامَن غير متاح</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>محدّث</translation>
    </message>
</context>
<context>
    <name>orvu::TaskEditorSheet</name>
    <message>
        <source>Add a date</source>
        <translation>أضف تاريخًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>الاستحقاق</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>لا يحفظ Google Tasks إلا التاريخ. امنح المهمة وقتًا في Orvu من شارتها في الشبكة.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>علّمها غير منجزة</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>علّمها مكتملة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>احفظ</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>مهمة</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>تعذّر حفظ «%1»، لذا لم يُرسل شيء إلى Google.</translation>
    </message>
</context>
<context>
    <name>orvu::TaskInspectorView</name>
    <message>
        <source>Add a date</source>
        <translation>أضف تاريخًا</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>أضف ملاحظات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Delete Task…</source>
        <translation>احذف المهمة…</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>احذف المهمة</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>أتحذف هذه المهمة؟</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>الاستحقاق</translation>
    </message>
    <message>
        <source>List</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>علّمها غير منجزة</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>علّمها مكتملة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>أزل التاريخ</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>مهمة</translation>
    </message>
</context>
<context>
    <name>orvu::TaskTimeRows</name>
    <message>
        <source>Add time</source>
        <translation>أضف وقتًا</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>فترة تركيز</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>أزل الوقت</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>يُحفظ هذا الوقت في Orvu. لا يحفظ Google Tasks إلا التواريخ.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsModel</name>
    <message>
        <source>Your task lists could not be read just now. Orvu will try again.</source>
        <translation>تعذّرت قراءة قوائم مهامك حاليًا. سيحاول Orvu مجددًا.</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsTab</name>
    <message>
        <source>15 minutes</source>
        <translation>15 دقيقة</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 دقيقة</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 دقيقة</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 دقيقة</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>أظهر دائمًا</translation>
    </message>
    <message>
        <source>Block length when dropped on the grid</source>
        <translation>طول الفترة عند إفلاتها على الشبكة</translation>
    </message>
    <message>
        <source>Choose which Google Tasks lists Orvu shows, where they appear, and what happens to finished and overdue work.</source>
        <translation>اختر قوائم Google Tasks التي يعرضها Orvu، وأين تظهر، وما يحدث للأعمال المنجزة والمتأخرة.</translation>
    </message>
    <message>
        <source>Completed tasks</source>
        <translation>المهام المنجزة</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>أخفِ</translation>
    </message>
    <message>
        <source>Keep for a week</source>
        <translation>أبقِ لمدة أسبوع</translation>
    </message>
    <message>
        <source>Move overdue tasks to today</source>
        <translation>انقل المهام المتأخرة إلى اليوم</translation>
    </message>
    <message>
        <source>New tasks added to</source>
        <translation>تُضاف المهام الجديدة إلى</translation>
    </message>
    <message>
        <source>No task lists synced yet</source>
        <translation>لم تُزامَن أي قوائم مهام بعد</translation>
    </message>
    <message>
        <source>Only lists that are on show their tasks in Orvu.</source>
        <translation>لا تعرض مهامها في Orvu إلا القوائم المفعّلة.</translation>
    </message>
    <message>
        <source>Show tasks on the calendar</source>
        <translation>اعرض المهام في التقويم</translation>
    </message>
    <message>
        <source>Show tasks with no date</source>
        <translation>اعرض المهام بلا تاريخ</translation>
    </message>
    <message>
        <source>Task Defaults</source>
        <translation>افتراضيات المهام</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>قوائم المهام</translation>
    </message>
    <message>
        <source>Task color</source>
        <translation>لون المهمة</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>المهام</translation>
    </message>
</context>
<context>
    <name>orvu::TimeZoneGutterHeader</name>
    <message>
        <source>Add time zone</source>
        <translation>أضف منطقة زمنية</translation>
    </message>
    <message>
        <source>Change time zone…</source>
        <translation>غيّر المنطقة الزمنية…</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>المنطقة الزمنية المحلية</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>انقل لليسار</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>انقل لليمين</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>أزل</translation>
    </message>
    <message>
        <source>Time zone %1, %2</source>
        <translation>المنطقة الزمنية %1، %2</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>أسبوع %1</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>أضف ودجة</translation>
    </message>
    <message>
        <source>Orvu Widgets</source>
        <translation>ودجات Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetWindow</name>
    <message>
        <source>Edit Widget…</source>
        <translation>حرّر الودجة…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>أزل الودجة</translation>
    </message>
</context>
</TS>
