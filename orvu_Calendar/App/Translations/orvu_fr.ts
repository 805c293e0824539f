<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccountsSettingsTab</name>
    <message>
        <source>The calendar data could not be changed. Nothing was removed.</source>
        <translation>Les données du calendrier n’ont pas pu être modifiées. Rien n’a été supprimé.</translation>
    </message>
    <message>
        <source>The calendar data is not open right now.</source>
        <translation>Les données du calendrier ne sont pas ouvertes pour le moment.</translation>
    </message>
</context>
<context>
    <name>Agenda</name>
    <message>
        <source>%1 earlier</source>
        <translation>%1 plus tôt</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 de plus</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 de libre</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · reste %2</translation>
    </message>
    <message>
        <source>%1 · in %2</source>
        <translation>%1 · dans %2</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · jusqu’à %2</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Bloc de concentration</translation>
    </message>
    <message>
        <source>Focus blocks could not be read just now. Orvu will try again.</source>
        <translation>Impossible de lire les blocs de concentration pour le moment. Orvu réessaiera.</translation>
    </message>
    <message>
        <source>Focus · %1 left</source>
        <translation>Concentration · reste %1</translation>
    </message>
    <message>
        <source>Focus · until %1</source>
        <translation>Concentration · jusqu’à %1</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Libre jusqu’à %1</translation>
    </message>
    <message>
        <source>Free until tomorrow %1</source>
        <translation>Libre jusqu’à demain %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Dans %1</translation>
    </message>
    <message>
        <source>Linked to a task</source>
        <translation>Lié à une tâche</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Plus rien aujourd’hui</translation>
    </message>
    <message>
        <source>Now · %1 left</source>
        <translation>Maintenant · reste %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Chevauche %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Jusqu’à %1</translation>
    </message>
    <message>
        <source>Until %1 · next: %2 %3</source>
        <translation>Jusqu’à %1 · ensuite : %2 %3</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Appel vidéo</translation>
    </message>
</context>
<context>
    <name>AgendaDateRange</name>
    <message>
        <source>Today &amp; Tomorrow</source>
        <translation>Aujourd’hui et demain</translation>
    </message>
    <message>
        <source>Today only</source>
        <translation>Aujourd’hui uniquement</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>1 day before (9:00 AM)</source>
        <translation>1 jour avant (9 h 00)</translation>
    </message>
    <message>
        <source>2 days before (9:00 AM)</source>
        <translation>2 jours avant (9 h 00)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>On day of event (9:00 AM)</source>
        <translation>Le jour de l’événement (9 h 00)</translation>
    </message>
</context>
<context>
    <name>AppBootstrap</name>
    <message>
        <source>Orvu is still closing the damaged calendar data. Please try again in a moment.</source>
        <translation>Orvu ferme encore les données de calendrier endommagées. Veuillez réessayer dans un instant.</translation>
    </message>
</context>
<context>
    <name>AppMainMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>A&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>5 Days View</source>
        <translation>Vue 5 jours</translation>
    </message>
    <message>
        <source>7 Days View</source>
        <translation>Vue 7 jours</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>À propos d’Orvu</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>Ajouter 5 minutes</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>Tout ramener au premier plan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy an event or some text first.</source>
        <translation>Copiez d’abord un événement ou du texte.</translation>
    </message>
    <message>
        <source>Copy some text first.</source>
        <translation>Copiez d’abord du texte.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Desktop Widgets</source>
        <translation>Impossible d’ouvrir les widgets de bureau</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>Vue Jour</translation>
    </message>
    <message>
        <source>Declined Events</source>
        <translation>Événements refusés</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Taille par défaut</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Selected Event</source>
        <translation>Supprimer l’événement sélectionné</translation>
    </message>
    <message>
        <source>Desktop Widgets…</source>
        <translation>Widgets de bureau…</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Terminer la session</translation>
    </message>
    <message>
        <source>Eve&amp;nt</source>
        <translation>É&amp;vénement</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be cut.</source>
        <translation>Les événements de ce calendrier ne peuvent pas être coupés.</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be deleted.</source>
        <translation>Les événements de ce calendrier ne peuvent pas être supprimés.</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>&amp;Concentration</translation>
    </message>
    <message>
        <source>Find Events…</source>
        <translation>Rechercher des événements…</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Rapport de concentration</translation>
    </message>
    <message>
        <source>Go to Date…</source>
        <translation>Aller à la date…</translation>
    </message>
    <message>
        <source>Import .ics File…</source>
        <translation>Importer un fichier .ics…</translation>
    </message>
    <message>
        <source>Inspector Editor</source>
        <translation>Éditeur de l’inspecteur</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Rejoindre Discord</translation>
    </message>
    <message>
        <source>Join Next Meeting</source>
        <translation>Rejoindre la prochaine réunion</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>Vue Mois</translation>
    </message>
    <message>
        <source>New Calendar…</source>
        <translation>Nouveau calendrier…</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>Next Date Range</source>
        <translation>Période suivante</translation>
    </message>
    <message>
        <source>No focus session is running.</source>
        <translation>Aucune session de concentration en cours.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Rien à rétablir.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Rien à annuler.</translation>
    </message>
    <message>
        <source>Open Selected Event</source>
        <translation>Ouvrir l’événement sélectionné</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t start its desktop widgets. Try again, or reinstall Orvu if this keeps happening.</source>
        <translation>Orvu n’a pas pu démarrer ses widgets de bureau. Réessayez, ou réinstallez Orvu si le problème persiste.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Previous Date Range</source>
        <translation>Période précédente</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Quitter Orvu</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Right Sidebar Widgets</source>
        <translation>Widgets de la barre latérale droite</translation>
    </message>
    <message>
        <source>Schedule Focus Block…</source>
        <translation>Planifier un bloc de concentration…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select All works in a text field.</source>
        <translation>Tout sélectionner fonctionne dans un champ de texte.</translation>
    </message>
    <message>
        <source>Select an event first.</source>
        <translation>Sélectionnez d’abord un événement.</translation>
    </message>
    <message>
        <source>Select an event or some text first.</source>
        <translation>Sélectionnez d’abord un événement ou du texte.</translation>
    </message>
    <message>
        <source>Select some text first.</source>
        <translation>Sélectionnez d’abord du texte.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Share Availability…</source>
        <translation>Partager les disponibilités…</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Commencer la pause</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Démarrer la concentration</translation>
    </message>
    <message>
        <source>Start a focus session first.</source>
        <translation>Démarrez d’abord une session de concentration.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Sync Diagnostics…</source>
        <translation>Diagnostic de synchronisation…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>The check-in offers 15 more minutes in the Focus panel.</source>
        <translation>Le point d’étape propose 15 minutes de plus dans le panneau Concentration.</translation>
    </message>
    <message>
        <source>The focus block waits for your answer in the Focus panel.</source>
        <translation>Le bloc de concentration attend votre réponse dans le panneau Concentration.</translation>
    </message>
    <message>
        <source>The focus timer isn&apos;t running in this window.</source>
        <translation>Le minuteur de concentration ne tourne pas dans cette fenêtre.</translation>
    </message>
    <message>
        <source>The paused phase still has its whole length.</source>
        <translation>La phase en pause conserve toute sa durée.</translation>
    </message>
    <message>
        <source>There is no text to select.</source>
        <translation>Aucun texte à sélectionner.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be copied.</source>
        <translation>Ce type d’événement ne peut pas être copié.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be cut.</source>
        <translation>Ce type d’événement ne peut pas être coupé.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Toggle Left Sidebar</source>
        <translation>Afficher/masquer la barre latérale gauche</translation>
    </message>
    <message>
        <source>Toggle Right Sidebar</source>
        <translation>Afficher/masquer la barre latérale droite</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Temps de trajet</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>Vue Semaine</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Lieu de travail</translation>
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
        <translation>Auto</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Orvu can start without a window when you log in, so event reminders arrive even while it is closed.</source>
        <translation>Orvu peut démarrer sans fenêtre à l’ouverture de session, pour que les rappels d’événements arrivent même quand il est fermé.</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Lancer en arrière-plan à la connexion</translation>
    </message>
    <message>
        <source>Run in the background at login?</source>
        <translation>Lancer en arrière-plan à la connexion ?</translation>
    </message>
</context>
<context>
    <name>AvailabilityFinder</name>
    <message>
        <source>A selected calendar belongs to an account that is no longer connected. Reconnect it and try again.</source>
        <translation>Un calendrier sélectionné appartient à un compte qui n’est plus connecté. Reconnectez-le et réessayez.</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Reconnect %2 or turn this calendar off in the sidebar.</source>
        <translation>Impossible d’accéder à %1. Reconnectez %2 ou désactivez ce calendrier dans la barre latérale.</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t access %n calendars in %1. Reconnect this Google account or turn those calendars off in the sidebar.</source>
        <translation>
            <numerusform>Impossible d’accéder à %n calendrier de %1. Reconnectez ce compte Google ou désactivez ces calendriers dans la barre latérale.</numerusform>
            <numerusform>Impossible d’accéder à %n calendriers de %1. Reconnectez ce compte Google ou désactivez ces calendriers dans la barre latérale.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability. %1</source>
        <translation>Impossible d’obtenir les disponibilités. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Reconnect this Google account and try again.</source>
        <translation>Impossible d’inclure %1. Reconnectez ce compte Google et réessayez.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Aucun compte Google connecté</translation>
    </message>
    <message>
        <source>No visible calendars</source>
        <translation>Aucun calendrier visible</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>CalendarLabWeekCanvas</name>
    <message>
        <source>Experimental week · Read-only · Simplified event tiles; tasks and secondary time zone are not shown</source>
        <translation>Semaine expérimentale · Lecture seule · Vignettes simplifiées ; les tâches et le second fuseau horaire ne sont pas affichés</translation>
    </message>
</context>
<context>
    <name>CalendarListContent</name>
    <message>
        <source>Birthdays</source>
        <translation>Anniversaires</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendriers</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the calendar from the list: </source>
        <translation>Impossible de retirer le calendrier de la liste : </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar order: </source>
        <translation>Impossible d’enregistrer l’ordre des calendriers : </translation>
    </message>
    <message>
        <source>Couldn&apos;t show the removed calendars: </source>
        <translation>Impossible d’afficher les calendriers retirés : </translation>
    </message>
    <message>
        <source>Couldn&apos;t update the task list: </source>
        <translation>Impossible de mettre à jour la liste de tâches : </translation>
    </message>
    <message>
        <source>Default calendar</source>
        <translation>Calendrier par défaut</translation>
    </message>
    <message>
        <source>Delete Calendar…</source>
        <translation>Supprimer le calendrier…</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up calendars: they have no settings at Google.</source>
        <translation>Le mode démo affiche des calendriers fictifs : ils n’ont aucun paramètre chez Google.</translation>
    </message>
    <message>
        <source>Event blocking</source>
        <translation>Blocage d’événements</translation>
    </message>
    <message>
        <source>Google Calendar settings</source>
        <translation>Paramètres de Google Calendar</translation>
    </message>
    <message>
        <source>Make default calendar</source>
        <translation>Définir comme calendrier par défaut</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu n’a pas pu enregistrer la modification sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Show all calendars</source>
        <translation>Afficher tous les calendriers</translation>
    </message>
    <message>
        <source>Show only this calendar</source>
        <translation>Afficher uniquement ce calendrier</translation>
    </message>
    <message>
        <source>Show removed calendars</source>
        <translation>Afficher les calendriers retirés</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Use the shared color</source>
        <translation>Utiliser la couleur partagée</translation>
    </message>
</context>
<context>
    <name>CalendarListSidebar</name>
    <message>
        <source>Delete Calendar</source>
        <translation>Supprimer le calendrier</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Invitations</translation>
    </message>
    <message>
        <source>This permanently deletes the calendar and all its events for everyone it is shared with. This can&apos;t be undone.</source>
        <translation>Cela supprime définitivement le calendrier et tous ses événements pour toutes les personnes avec qui il est partagé. Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>CalendarOutline</name>
    <message>
        <source>New Calendar</source>
        <translation>Nouveau calendrier</translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation>Afficher/masquer</translation>
    </message>
</context>
<context>
    <name>CalendarRenderData</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>DataMaintenance</name>
    <message>
        <source>Data Operation Failed</source>
        <translation>Échec de l’opération sur les données</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DeveloperConfirmations</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Crash Now</source>
        <translation>Planter maintenant</translation>
    </message>
    <message>
        <source>Freeze for 3 Seconds</source>
        <translation>Figer pendant 3 secondes</translation>
    </message>
    <message>
        <source>The app will intentionally stop responding for three seconds so %1 can validate app-hang reporting.</source>
        <translation>L’application va volontairement cesser de répondre pendant trois secondes afin que %1 puisse valider le signalement des blocages.</translation>
    </message>
    <message>
        <source>The app will intentionally terminate so %1 can validate crash handling and symbolication.</source>
        <translation>L’application va volontairement se fermer afin que %1 puisse valider la gestion des plantages et la symbolisation.</translation>
    </message>
    <message>
        <source>Trigger diagnostics test crash?</source>
        <translation>Déclencher un plantage de test du diagnostic ?</translation>
    </message>
    <message>
        <source>Trigger diagnostics test hang?</source>
        <translation>Déclencher un blocage de test du diagnostic ?</translation>
    </message>
</context>
<context>
    <name>DeveloperMenu</name>
    <message>
        <source>Developer</source>
        <translation>Développeur</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Expérimental</translation>
    </message>
    <message>
        <source>Large store: %1 calendars, %2 events, %3 with attendees, %4 recurring</source>
        <translation>Stockage volumineux : %1 calendriers, %2 événements, %3 avec participants, %4 récurrents</translation>
    </message>
    <message>
        <source>No large store counted</source>
        <translation>Aucun stockage volumineux compté</translation>
    </message>
    <message>
        <source>Refresh Large Store Counts</source>
        <translation>Actualiser les compteurs du stockage volumineux</translation>
    </message>
    <message>
        <source>Show Responsiveness Report…</source>
        <translation>Afficher le rapport de réactivité…</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Start Responsiveness Recording</source>
        <translation>Démarrer l’enregistrement de la réactivité</translation>
    </message>
    <message>
        <source>Stop Responsiveness Recording</source>
        <translation>Arrêter l’enregistrement de la réactivité</translation>
    </message>
    <message>
        <source>Trigger Test Crash…</source>
        <translation>Déclencher un plantage de test…</translation>
    </message>
    <message>
        <source>Trigger Test Hang…</source>
        <translation>Déclencher un blocage de test…</translation>
    </message>
    <message>
        <source>Week Renderer</source>
        <translation>Moteur de rendu de la semaine</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 nécessite un calendrier Google principal modifiable.</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Calendar default notifications</source>
        <translation>Notifications par défaut du calendrier</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>L’accès aux contacts est désactivé</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisé…</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Visibilité par défaut</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>Ne se répète pas</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Tous les mois</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Tous les ans</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Temps de concentration</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <translation>L’accès à la localisation est désactivé</translation>
    </message>
    <message>
        <source>No notification</source>
        <translation>Aucune notification</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message numerus="yes">
        <source>Notify %n minutes before</source>
        <translation>
            <numerusform>Notifier %n minute avant</numerusform>
            <numerusform>Notifier %n minutes avant</numerusform>
        </translation>
    </message>
    <message>
        <source>Notify at event time</source>
        <translation>Notifier à l’heure de l’événement</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Orvu can include people saved on this computer. You can still type any email address or use Google suggestions without this access.</source>
        <translation>Orvu peut inclure les personnes enregistrées sur cet ordinateur. Vous pouvez toujours saisir n’importe quelle adresse électronique ou utiliser les suggestions de Google sans cet accès.</translation>
    </message>
    <message>
        <source>Orvu uses your current location to estimate when to leave for this event.</source>
        <translation>Orvu utilise votre position actuelle pour estimer quand partir pour cet événement.</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Absent du bureau</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Review Settings</source>
        <translation>Vérifier les paramètres</translation>
    </message>
    <message>
        <source>Starts in %1 · ends in %2</source>
        <translation>Début dans %1 · fin dans %2</translation>
    </message>
    <message>
        <source>Suggest people from Contacts</source>
        <translation>Suggérer des personnes depuis les contacts</translation>
    </message>
    <message>
        <source>The event will still be saved. You can enable location services for Orvu in your desktop&apos;s settings if you want leave-time alerts.</source>
        <translation>L’événement sera tout de même enregistré. Vous pouvez activer les services de localisation pour Orvu dans les paramètres de votre bureau si vous voulez des alertes de départ.</translation>
    </message>
    <message>
        <source>Times are in %1</source>
        <translation>Heures exprimées en %1</translation>
    </message>
    <message>
        <source>Turn on leave-time alerts</source>
        <translation>Activer les alertes de départ</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Lieu de travail</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Vous pouvez continuer à ajouter des invités manuellement ou activer les contacts pour Orvu dans les paramètres.</translation>
    </message>
</context>
<context>
    <name>EventActionHandler</name>
    <message>
        <source>Action failed.</source>
        <translation>L’action a échoué.</translation>
    </message>
</context>
<context>
    <name>EventContextMenu</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>Block on calendar</source>
        <translation>Bloquer dans le calendrier</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Couleur du calendrier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Create event</source>
        <translation>Créer un événement</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Écrire aux participants</translation>
    </message>
    <message>
        <source>Event color</source>
        <translation>Couleur de l’événement</translation>
    </message>
    <message>
        <source>Move to Calendar</source>
        <translation>Déplacer vers le calendrier</translation>
    </message>
    <message>
        <source>Paste event</source>
        <translation>Coller l’événement</translation>
    </message>
    <message>
        <source>Propose new time</source>
        <translation>Proposer un nouvel horaire</translation>
    </message>
    <message>
        <source>Running late…</source>
        <translation>En retard…</translation>
    </message>
    <message>
        <source>Show as Regular Event</source>
        <translation>Afficher comme événement normal</translation>
    </message>
    <message>
        <source>Show as Routine</source>
        <translation>Afficher comme routine</translation>
    </message>
    <message>
        <source>This Event</source>
        <translation>Cet événement</translation>
    </message>
    <message>
        <source>This and Future Events</source>
        <translation>Cet événement et les suivants</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Débloquer</translation>
    </message>
    <message>
        <source>✓ Calendar color</source>
        <translation>✓ Couleur du calendrier</translation>
    </message>
</context>
<context>
    <name>EventDetailPopover</name>
    <message>
        <source>Birthdays</source>
        <translation>Anniversaires</translation>
    </message>
</context>
<context>
    <name>EventEditorModel</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 busy then</source>
        <translation>%1 occupé(s) à ce moment-là</translation>
    </message>
    <message>
        <source>Declined because I am out of office</source>
        <translation>Refusé car je suis absent du bureau</translation>
    </message>
    <message>
        <source>Declined because I need to focus</source>
        <translation>Refusé car j’ai besoin de me concentrer</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Temps de concentration</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Focus Time series. No changes were saved.</source>
        <translation>Orvu n’a pas pu charger la série de temps de concentration. Aucune modification n’a été enregistrée.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Out of Office series. No changes were saved.</source>
        <translation>Orvu n’a pas pu charger la série d’absences du bureau. Aucune modification n’a été enregistrée.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Working Location series. No changes were saved.</source>
        <translation>Orvu n’a pas pu charger la série de lieux de travail. Aucune modification n’a été enregistrée.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the birthday series. No changes were saved.</source>
        <translation>Orvu n’a pas pu charger la série d’anniversaires. Aucune modification n’a été enregistrée.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the complete recurring series. No changes were saved.</source>
        <translation>Orvu n’a pas pu charger la série récurrente complète. Aucune modification n’a été enregistrée.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu n’a pas pu charger la série récurrente. Aucune modification n’a été enregistrée.</translation>
    </message>
    <message>
        <source>Other location</source>
        <translation>Autre lieu</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Absent du bureau</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Lieu de travail</translation>
    </message>
</context>
<context>
    <name>EventInspectorForm</name>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Delete Event…</source>
        <translation>Supprimer l’événement…</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Temps de concentration</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>Invitation</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>Open in editor…</source>
        <translation>Ouvrir dans l’éditeur…</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Absent du bureau</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Lieu de travail</translation>
    </message>
</context>
<context>
    <name>EventTitleSuggestion</name>
    <message>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Concentration : %1</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Parent</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>Frère ou sœur</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Quelqu’un</translation>
    </message>
    <message>
        <source>Wife/Husband</source>
        <translation>Conjoint(e)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
</context>
<context>
    <name>FocusBlockInspectorRows</name>
    <message>
        <source>(No title)</source>
        <translation>(Sans titre)</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Bloc de concentration</translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Se concentrer sur cette tâche</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Ouvrir le bloc</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Ouvrir la tâche</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Retirer le bloc</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Arrêter le bloc de concentration</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
</context>
<context>
    <name>FocusBlockNotificationRequest</name>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · jusqu’à %2</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — terminé ?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Bloc de concentration terminé</translation>
    </message>
    <message>
        <source>Focus: %1 · until %2</source>
        <translation>Concentration : %1 · jusqu’à %2</translation>
    </message>
</context>
<context>
    <name>FocusBlockPrompts</name>
    <message>
        <source>(No title)</source>
        <translation>(Sans titre)</translation>
    </message>
    <message>
        <source>Created as a busy block — this calendar doesn&apos;t allow Focus Time.</source>
        <translation>Créé comme bloc occupé — ce calendrier n’autorise pas le temps de concentration.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n upcoming blocks too?</source>
        <translation>
            <numerusform>Supprimer aussi %n bloc à venir ?</numerusform>
            <numerusform>Supprimer aussi les %n blocs à venir ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the %1 block too?</source>
        <translation>Supprimer aussi le bloc %1 ?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n upcoming blocks?</source>
        <translation>
            <numerusform>Retirer %n bloc à venir ?</numerusform>
            <numerusform>Retirer les %n blocs à venir ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the %1 block?</source>
        <translation>Retirer le bloc %1 ?</translation>
    </message>
    <message>
        <source>“%1” is done. Its upcoming Focus time stays on your calendar unless you remove it.</source>
        <translation>« %1 » est terminée. Son temps de concentration à venir reste dans votre calendrier, sauf si vous le retirez.</translation>
    </message>
    <message>
        <source>“%1” was deleted. Its upcoming Focus time stays on your calendar unless you delete it.</source>
        <translation>« %1 » a été supprimée. Son temps de concentration à venir reste dans votre calendrier, sauf si vous le supprimez.</translation>
    </message>
</context>
<context>
    <name>FocusBlocks</name>
    <message>
        <source>Schedule Focus Blocks</source>
        <translation>Planifier des blocs de concentration</translation>
    </message>
</context>
<context>
    <name>FocusPlanning</name>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloc</numerusform>
            <numerusform>%n blocs</numerusform>
        </translation>
    </message>
    <message>
        <source>All conflicting invitations</source>
        <translation>Toutes les invitations en conflit</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Bloc occupé</translation>
    </message>
    <message>
        <source>Busy with %1. Drag a wider range.</source>
        <translation>Occupé par %1. Faites glisser une plage plus large.</translation>
    </message>
    <message>
        <source>Do not decline</source>
        <translation>Ne pas refuser</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Temps de concentration</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Concentration : %1</translation>
    </message>
    <message>
        <source>New conflicting invitations</source>
        <translation>Nouvelles invitations en conflit</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planifier</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>Planifier %1</translation>
    </message>
    <message numerus="yes">
        <source>Schedule %n Blocks</source>
        <translation>
            <numerusform>Planifier %n bloc</numerusform>
            <numerusform>Planifier %n blocs</numerusform>
        </translation>
    </message>
    <message>
        <source>Skips %1</source>
        <translation>Ignore %1</translation>
    </message>
    <message>
        <source>Starts %1 (now %2)</source>
        <translation>Commence %1 (maintenant %2)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
</context>
<context>
    <name>FocusSchedulePopover</name>
    <message>
        <source>(No title)</source>
        <translation>(Sans titre)</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquer</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Bloquer %1</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Bloc occupé</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Focus Time · declines new invites</source>
        <translation>Temps de concentration · refuse les nouvelles invitations</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>Déplacer à %1</translation>
    </message>
    <message>
        <source>Other time…</source>
        <translation>Autre horaire…</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Démarrer le pomodoro automatiquement</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
</context>
<context>
    <name>FocusSessionLog</name>
    <message>
        <source>The focus history could not be cleared. Nothing was deleted; please try again.</source>
        <translation>L’historique de concentration n’a pas pu être effacé. Rien n’a été supprimé ; veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>%n autre événement sur toute la journée</numerusform>
            <numerusform>%n autres événements sur toute la journée</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sans titre)</translation>
    </message>
    <message>
        <source>, all day</source>
        <translation>, toute la journée</translation>
    </message>
    <message>
        <source>Set work location</source>
        <translation>Définir le lieu de travail</translation>
    </message>
    <message>
        <source>Set working location for %1</source>
        <translation>Définir le lieu de travail pour %1</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>Ne pas envoyer</translation>
    </message>
    <message>
        <source>Guests can get an email about the new time. This is asked once while this event is open.</source>
        <translation>Les invités peuvent recevoir un courriel sur le nouvel horaire. Cette question n’est posée qu’une fois tant que cet événement est ouvert.</translation>
    </message>
    <message>
        <source>Notify guests?</source>
        <translation>Informer les invités ?</translation>
    </message>
    <message>
        <source>Send updates</source>
        <translation>Envoyer les mises à jour</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>All events in the series</source>
        <translation>Tous les événements de la série</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Appliquer vos modifications à cette occurrence seulement, ou à tous les événements de la série ? La série garde son jour ; seules l’heure et la durée modifiées sont reportées.</translation>
    </message>
    <message>
        <source>Awaiting response</source>
        <translation>En attente de réponse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Custom Link</source>
        <translation>Lien personnalisé</translation>
    </message>
    <message>
        <source>Custom Link…</source>
        <translation>Lien personnalisé…</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Peut-être</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organisateur</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Répondre à l’événement récurrent</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Cet événement uniquement</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Ceci est un événement récurrent</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
</context>
<context>
    <name>InspectorLengthPopup</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 min</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>InvitationAlerts</name>
    <message>
        <source>%1 invited you to %2 — %3</source>
        <translation>%1 vous a invité à %2 — %3</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>Nouvelle invitation</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Quelqu’un</translation>
    </message>
</context>
<context>
    <name>Invitations</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences, %1</source>
        <translation>
            <numerusform>%n occurrence, %1</numerusform>
            <numerusform>%n occurrences, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sans titre)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>De : %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignorées</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>No ignored invitations</source>
        <translation>Aucune invitation ignorée</translation>
    </message>
    <message>
        <source>No invitations to answer</source>
        <translation>Aucune invitation en attente de réponse</translation>
    </message>
    <message>
        <source>Show more (%1/%2)</source>
        <translation>Afficher plus (%1/%2)</translation>
    </message>
    <message>
        <source>Unignore</source>
        <translation>Ne plus ignorer</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>5 days view</source>
        <translation>Vue 5 jours</translation>
    </message>
    <message>
        <source>7 days view</source>
        <translation>Vue 7 jours</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>All shortcuts</source>
        <translation>Tous les raccourcis</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>Vue jour</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Modifier l’événement</translation>
    </message>
    <message>
        <source>Fewer shortcuts</source>
        <translation>Moins de raccourcis</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Temps de concentration</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Aller à la date</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Vue mois</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>Période suivante</translation>
    </message>
    <message>
        <source>Previous range</source>
        <translation>Période précédente</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Share availability</source>
        <translation>Partager les disponibilités</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>Vue semaine</translation>
    </message>
</context>
<context>
    <name>LargeDatasetDebugLaunchView</name>
    <message>
        <source>Attach a profiler now, then open the calendar UI.</source>
        <translation>Attachez maintenant un profileur, puis ouvrez l’interface du calendrier.</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Automatic sync, push, tray polling, and startup widget export are paused in this debug store.</source>
        <translation>La synchronisation automatique, le push, l’interrogation du panneau et l’export des widgets au démarrage sont suspendus dans ce stockage de débogage.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendriers</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Compteurs</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Large Dataset Debug Ready</source>
        <translation>Débogage grand jeu de données prêt</translation>
    </message>
    <message>
        <source>Open Calendar UI</source>
        <translation>Ouvrir l’interface du calendrier</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Récurrents</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>chargement</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>LocalRepeatRefusal</name>
    <message>
        <source>This repeat of “%1” can be changed on its own once your calendar has synced. To change every repeat, open the series&apos; first event.</source>
        <translation>Cette répétition de « %1 » pourra être modifiée seule une fois votre calendrier synchronisé. Pour modifier toutes les répétitions, ouvrez le premier événement de la série.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calendar could not refresh. Retry</source>
        <translation>Impossible d’actualiser le calendrier. Réessayer</translation>
    </message>
    <message>
        <source>Connect a Google account to add a calendar.</source>
        <translation>Connectez un compte Google pour ajouter un calendrier.</translation>
    </message>
    <message>
        <source>Import .ics</source>
        <translation>Importer un .ics</translation>
    </message>
    <message>
        <source>Opening your calendar…</source>
        <translation>Ouverture de votre calendrier…</translation>
    </message>
    <message>
        <source>Orvu could not open your calendar.</source>
        <translation>Orvu n’a pas pu ouvrir votre calendrier.</translation>
    </message>
    <message>
        <source>Orvu is still opening your calendar.</source>
        <translation>Orvu ouvre encore votre calendrier.</translation>
    </message>
    <message>
        <source>Orvu moves the damaged calendar data aside, where it stays, and starts with empty calendar data. Your Google calendars come back with the next sync; changes that were not sent to Google yet stay only in the file set aside.</source>
        <translation>Orvu met de côté les données de calendrier endommagées, où elles restent, et repart avec des données de calendrier vides. Vos calendriers Google reviennent à la prochaine synchronisation ; les modifications pas encore envoyées à Google ne restent que dans le fichier mis de côté.</translation>
    </message>
    <message>
        <source>Restore Last Backup</source>
        <translation>Restaurer la dernière sauvegarde</translation>
    </message>
    <message>
        <source>Start Afresh</source>
        <translation>Repartir de zéro</translation>
    </message>
    <message>
        <source>Start Afresh…</source>
        <translation>Repartir de zéro…</translation>
    </message>
    <message>
        <source>Start with Empty Calendar Data?</source>
        <translation>Démarrer avec des données de calendrier vides ?</translation>
    </message>
    <message>
        <source>The month view is not part of this build yet. Switch to Day or Week to see your events.</source>
        <translation>La vue mois ne fait pas encore partie de cette version. Passez à la vue jour ou semaine pour voir vos événements.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>MainWindowAvailability</name>
    <message>
        <source>No Google account connected</source>
        <translation>Aucun compte Google connecté</translation>
    </message>
</context>
<context>
    <name>MainWindowBlocking</name>
    <message numerus="yes">
        <source>Block %n events?</source>
        <translation>
            <numerusform>Bloquer %n événement ?</numerusform>
            <numerusform>Bloquer %n événements ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Block All</source>
        <translation>Tout bloquer</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Copier les détails</translation>
    </message>
    <message>
        <source>Copy event details to another account?</source>
        <translation>Copier les détails de l’événement vers un autre compte ?</translation>
    </message>
    <message>
        <source>The blocking events in “%1” (%2) will show the title, location and notes. Anyone who can see that calendar can read them.</source>
        <translation>Les événements de blocage dans « %1 » (%2) afficheront le titre, le lieu et les notes. Toute personne pouvant voir ce calendrier pourra les lire.</translation>
    </message>
    <message numerus="yes">
        <source>This creates %n new events in “%1”.</source>
        <translation>
            <numerusform>Cela crée %n nouvel événement dans « %1 ».</numerusform>
            <numerusform>Cela crée %n nouveaux événements dans « %1 ».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowPopovers</name>
    <message>
        <source>Find a Time</source>
        <translation>Trouver un créneau</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>No events for today!</source>
        <translation>Aucun événement aujourd’hui !</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>se termine</translation>
    </message>
    <message>
        <source>ends in %1h %2m</source>
        <translation>fin dans %1 h %2 min</translation>
    </message>
    <message>
        <source>ends in %1m</source>
        <translation>fin dans %1 min</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <translation>dans %1 h %2 min</translation>
    </message>
    <message>
        <source>in %1m</source>
        <translation>dans %1 min</translation>
    </message>
    <message>
        <source>in &lt;1m</source>
        <translation>dans &lt; 1 min</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
</context>
<context>
    <name>MenuBarQuickAddView</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add a date or time, e.g. “tomorrow 7pm”</source>
        <translation>Ajoutez une date ou une heure, p. ex. « demain 19h »</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>Connect a Google account to add events.</source>
        <translation>Connectez un compte Google pour ajouter des événements.</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>New event — Lunch tomorrow 12pm</source>
        <translation>Nouvel événement — Déjeuner demain 12h</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu ouvre encore son stockage de calendrier. Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>MonthAgendaWidgetView</name>
    <message>
        <source>No upcoming events</source>
        <translation>Aucun événement à venir</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>, all day</source>
        <translation>, toute la journée</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Marquer comme non terminée</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Marquer comme terminée</translation>
    </message>
    <message>
        <source>Working location, %1</source>
        <translation>Lieu de travail, %1</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Écrire aux participants</translation>
    </message>
    <message>
        <source>Join Call</source>
        <translation>Rejoindre l’appel</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Peut-être</translation>
    </message>
    <message>
        <source>New invitation</source>
        <translation>Nouvelle invitation</translation>
    </message>
    <message>
        <source>Running late (5 min)</source>
        <translation>En retard (5 min)</translation>
    </message>
    <message>
        <source>Snooze 15 min</source>
        <translation>Reporter de 15 min</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>Reporter de 5 min</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Heure de partir</translation>
    </message>
    <message>
        <source>Upcoming call</source>
        <translation>Appel à venir</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Événement à venir</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n calendars</source>
        <translation>
            <numerusform>%1 sur %n calendrier</numerusform>
            <numerusform>%1 sur %n calendriers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n calendrier</numerusform>
            <numerusform>%n calendriers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps remaining</source>
        <translation>
            <numerusform>%n étape restante</numerusform>
            <numerusform>%n étapes restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Quelques compteurs anonymes (ni IP, ni compte, ni données de calendrier). Désactivé par défaut.</translation>
    </message>
    <message>
        <source>Add your calendar</source>
        <translation>Ajoutez votre calendrier</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1.</source>
        <translation>En continuant, vous acceptez nos %1.</translation>
    </message>
    <message>
        <source>Checking invitations</source>
        <translation>Vérification des invitations</translation>
    </message>
    <message>
        <source>Choose how Orvu helps you. You can change these settings later.</source>
        <translation>Choisissez comment Orvu vous aide. Vous pourrez modifier ces paramètres plus tard.</translation>
    </message>
    <message>
        <source>Connect Google Calendar from the sidebar to see and add your events. Choose how Orvu helps you; you can change these settings later.</source>
        <translation>Connectez Google Calendar depuis la barre latérale pour voir et ajouter vos événements. Choisissez comment Orvu vous aide ; vous pourrez modifier ces paramètres plus tard.</translation>
    </message>
    <message>
        <source>Connect once to see your events and get started.</source>
        <translation>Connectez-vous une fois pour voir vos événements et commencer.</translation>
    </message>
    <message>
        <source>Connect your account. You&apos;re ready.</source>
        <translation>Connectez votre compte. Tout est prêt.</translation>
    </message>
    <message>
        <source>Connecting to Google</source>
        <translation>Connexion à Google</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>L’accès aux contacts est désactivé</translation>
    </message>
    <message>
        <source>Continue as %1</source>
        <translation>Continuer en tant que %1</translation>
    </message>
    <message>
        <source>Continue as Google account</source>
        <translation>Continuer avec le compte Google</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuer avec Google</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Rapports de plantage et de blocage sans votre compte, le nom de l’appareil ni vos données de calendrier. Désactivé par défaut.</translation>
    </message>
    <message>
        <source>Don&apos;t miss upcoming events.</source>
        <translation>Ne manquez aucun événement à venir.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Downloading your calendars</source>
        <translation>Téléchargement de vos calendriers</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Enable Contacts access in Settings.</source>
        <translation>Activez l’accès aux contacts dans les paramètres.</translation>
    </message>
    <message>
        <source>Enable notifications for Orvu in Settings.</source>
        <translation>Activez les notifications pour Orvu dans les paramètres.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Faster Calendar Updates</source>
        <translation>Mises à jour du calendrier plus rapides</translation>
    </message>
    <message>
        <source>Faster calendar updates</source>
        <translation>Mises à jour du calendrier plus rapides</translation>
    </message>
    <message>
        <source>Find people in your Contacts app.</source>
        <translation>Trouvez des personnes dans votre application Contacts.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Get changes from Google right away.</source>
        <translation>Recevez immédiatement les modifications de Google.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Compte Google</translation>
    </message>
    <message>
        <source>Google notifies our server to wake your computer. Events sync directly from Google.</source>
        <translation>Google prévient notre serveur pour réveiller votre ordinateur. Les événements se synchronisent directement depuis Google.</translation>
    </message>
    <message>
        <source>Google sign-in tokens are stored on your device.</source>
        <translation>Les jetons de connexion Google sont stockés sur votre appareil.</translation>
    </message>
    <message>
        <source>Looking for your calendars</source>
        <translation>Recherche de vos calendriers</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Rappels de réunion</translation>
    </message>
    <message>
        <source>No IP, account or calendar data. Off by default.</source>
        <translation>Ni IP, ni compte, ni données de calendrier. Désactivé par défaut.</translation>
    </message>
    <message>
        <source>No account or calendar data. Off by default.</source>
        <translation>Ni compte, ni données de calendrier. Désactivé par défaut.</translation>
    </message>
    <message>
        <source>No calendar is connected</source>
        <translation>Aucun calendrier n’est connecté</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>Les notifications sont désactivées</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Envoyer les rapports de plantage</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <translation>Progression de la configuration</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Partager des statistiques d’utilisation anonymes</translation>
    </message>
    <message>
        <source>Show reminders and invitation updates on this device.</source>
        <translation>Afficher les rappels et les mises à jour des invitations sur cet appareil.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Passer pour l’instant</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Un problème est survenu.</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message>
        <source>The calendar refresh did not finish. Check your connection and try again.</source>
        <translation>L’actualisation du calendrier n’a pas abouti. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>View and manage your calendar events.</source>
        <translation>Consultez et gérez les événements de votre calendrier.</translation>
    </message>
    <message>
        <source>Welcome to Orvu</source>
        <translation>Bienvenue dans Orvu</translation>
    </message>
    <message>
        <source>You can also skip this step and use Orvu without an account.</source>
        <translation>Vous pouvez aussi passer cette étape et utiliser Orvu sans compte.</translation>
    </message>
    <message>
        <source>You can change these settings later.</source>
        <translation>Vous pourrez modifier ces paramètres plus tard.</translation>
    </message>
    <message>
        <source>Your Google Calendar, at home on your desktop.</source>
        <translation>Votre Google Calendar, chez lui sur votre bureau.</translation>
    </message>
    <message>
        <source>Your Google Calendar.
At home on your desktop.</source>
        <translation>Votre Google Calendar.
Chez lui sur votre bureau.</translation>
    </message>
    <message>
        <source>Your calendar is ready</source>
        <translation>Votre calendrier est prêt</translation>
    </message>
</context>
<context>
    <name>OrvuAccounts</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
    <message>
        <source>Orvu couldn’t finish connecting your Google account. Please try again.</source>
        <translation>Orvu n’a pas pu finir de connecter votre compte Google. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Orvu couldn’t sign out %1. Its local calendar data was not removed. %2</source>
        <translation>Orvu n’a pas pu déconnecter %1. Ses données de calendrier locales n’ont pas été supprimées. %2</translation>
    </message>
    <message>
        <source>Orvu removed %1 from this computer, but couldn’t tell Google to end its access to the account. You can remove Orvu’s access in your Google Account’s security settings.</source>
        <translation>Orvu a supprimé %1 de cet ordinateur, mais n’a pas pu demander à Google de mettre fin à son accès au compte. Vous pouvez retirer l’accès d’Orvu dans les paramètres de sécurité de votre compte Google.</translation>
    </message>
    <message>
        <source>Orvu signed out %1, but its local calendar data could not be removed. %2</source>
        <translation>Orvu a déconnecté %1, mais ses données de calendrier locales n’ont pas pu être supprimées. %2</translation>
    </message>
    <message>
        <source>Sign-in was canceled.</source>
        <translation>La connexion a été annulée.</translation>
    </message>
    <message>
        <source>This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own Google client in Settings › Accounts.</source>
        <translation>Cette copie d’Orvu n’a pas encore de connexion Google configurée. Pour connecter Google Calendar, ajoutez votre propre client Google dans Paramètres › Comptes.</translation>
    </message>
    <message>
        <source>Your computer seems to be offline. Check your internet connection, then try again.</source>
        <translation>Votre ordinateur semble hors ligne. Vérifiez votre connexion Internet, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>OrvuAutomation</name>
    <message>
        <source>%1 doesn’t invite you, so Orvu has no answer to give.</source>
        <translation>%1 ne vous invite pas, Orvu n’a donc aucune réponse à donner.</translation>
    </message>
    <message>
        <source>%1 has no meeting link to join.</source>
        <translation>%1 n’a aucun lien de réunion à rejoindre.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accepté</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>Add an email address for %1 to invite them.</source>
        <translation>Ajoutez une adresse électronique pour %1 afin de l’inviter.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendriers</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Changing All Day for an entire recurring series isn’t supported yet. No changes were saved.</source>
        <translation>Modifier « Toute la journée » pour une série récurrente entière n’est pas encore pris en charge. Aucune modification n’a été enregistrée.</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmé</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>Créer un événement</translation>
    </message>
    <message>
        <source>Create this event and invite its guests?</source>
        <translation>Créer cet événement et inviter ses invités ?</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Delete this event from Orvu?</source>
        <translation>Supprimer cet événement d’Orvu ?</translation>
    </message>
    <message>
        <source>Event added in Orvu.</source>
        <translation>Événement ajouté dans Orvu.</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Rejoindre la réunion</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Peut-être</translation>
    </message>
    <message>
        <source>More than one task list is named %1. Specify its account or list ID.</source>
        <translation>Plusieurs listes de tâches s’appellent %1. Précisez son compte ou l’identifiant de la liste.</translation>
    </message>
    <message>
        <source>No Google account is connected to Orvu.</source>
        <translation>Aucun compte Google n’est connecté à Orvu.</translation>
    </message>
    <message>
        <source>Opened Quick Add in Orvu.</source>
        <translation>Ajout rapide ouvert dans Orvu.</translation>
    </message>
    <message>
        <source>Opening the meeting.</source>
        <translation>Ouverture de la réunion.</translation>
    </message>
    <message>
        <source>Orvu can answer an invitation only with “accepted”, “declined” or “tentative”, not %1.</source>
        <translation>Orvu ne peut répondre à une invitation que par « accepté », « refusé » ou « provisoire », pas %1.</translation>
    </message>
    <message>
        <source>Orvu can change this event or the whole series. Choose one of them.</source>
        <translation>Orvu peut modifier cet événement ou toute la série. Choisissez l’une des deux options.</translation>
    </message>
    <message>
        <source>Orvu can delete one event at a time from automation. Open Orvu to change a whole series.</source>
        <translation>Orvu ne peut supprimer qu’un événement à la fois depuis l’automatisation. Ouvrez Orvu pour modifier une série entière.</translation>
    </message>
    <message>
        <source>Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren’t supported.</source>
        <translation>Orvu peut répéter un événement tous les jours, toutes les semaines, tous les mois ou tous les ans. Les autres règles de répétition ne sont pas prises en charge.</translation>
    </message>
    <message>
        <source>Orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google Tasks.</source>
        <translation>Orvu ne peut pas ajouter d’images, d’étiquettes, d’URL, de drapeaux, de récurrence, de sections ni de déclencheurs de lieu à Google Tasks.</translation>
    </message>
    <message>
        <source>Orvu can’t add events to that calendar. Choose a calendar you can edit.</source>
        <translation>Orvu ne peut pas ajouter d’événements à ce calendrier. Choisissez un calendrier modifiable.</translation>
    </message>
    <message>
        <source>Orvu can’t change this kind of event from automation. Open Orvu to edit it.</source>
        <translation>Orvu ne peut pas modifier ce type d’événement depuis l’automatisation. Ouvrez Orvu pour le modifier.</translation>
    </message>
    <message>
        <source>Orvu can’t delete %1: you can only read its calendar.</source>
        <translation>Orvu ne peut pas supprimer %1 : vous ne pouvez que lire son calendrier.</translation>
    </message>
    <message>
        <source>Orvu can’t move a recurring series to another calendar from automation. Open Orvu to move it.</source>
        <translation>Orvu ne peut pas déplacer une série récurrente vers un autre calendrier depuis l’automatisation. Ouvrez Orvu pour la déplacer.</translation>
    </message>
    <message>
        <source>Orvu could not finish this request.</source>
        <translation>Orvu n’a pas pu terminer cette requête.</translation>
    </message>
    <message>
        <source>Orvu could not read a date or a title out of %1.</source>
        <translation>Orvu n’a pas pu extraire de date ni de titre de %1.</translation>
    </message>
    <message>
        <source>Orvu could not save the event.</source>
        <translation>Orvu n’a pas pu enregistrer l’événement.</translation>
    </message>
    <message>
        <source>Orvu could not save the event: %1</source>
        <translation>Orvu n’a pas pu enregistrer l’événement : %1</translation>
    </message>
    <message>
        <source>Orvu could not save the task: %1</source>
        <translation>Orvu n’a pas pu enregistrer la tâche : %1</translation>
    </message>
    <message>
        <source>Orvu couldn’t hand the meeting link of %1 to the desktop.</source>
        <translation>Orvu n’a pas pu transmettre au bureau le lien de réunion de %1.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu n’a pas pu charger la série récurrente. Aucune modification n’a été enregistrée.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu n’a pas pu enregistrer l’événement.</translation>
    </message>
    <message>
        <source>Orvu has no event with identifier %1.</source>
        <translation>Orvu n’a aucun événement avec l’identifiant %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list named %1.</source>
        <translation>Orvu n’a aucune liste de tâches nommée %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list to add this to.</source>
        <translation>Orvu n’a aucune liste de tâches à laquelle ajouter ceci.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar named %1.</source>
        <translation>Orvu n’a aucun calendrier modifiable nommé %1.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu n’a aucun calendrier modifiable auquel ajouter ceci.</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu ouvre encore son stockage de calendrier. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Orvu needs a place name or an address for the location.</source>
        <translation>Orvu a besoin d’un nom de lieu ou d’une adresse pour le lieu.</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Ajout rapide</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Répondre à l’événement</translation>
    </message>
    <message>
        <source>Response saved in Orvu.</source>
        <translation>Réponse enregistrée dans Orvu.</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Afficher mes disponibilités</translation>
    </message>
    <message>
        <source>Specify both the task list ID and its connected account email.</source>
        <translation>Précisez à la fois l’identifiant de la liste de tâches et l’adresse électronique du compte associé.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Démarrer la concentration</translation>
    </message>
    <message>
        <source>Task added in Orvu.</source>
        <translation>Tâche ajoutée dans Orvu.</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Listes de tâches</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Provisoire</translation>
    </message>
    <message>
        <source>That event is no longer in Orvu.</source>
        <translation>Cet événement n’est plus dans Orvu.</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>L’événement doit se terminer après son début.</translation>
    </message>
    <message>
        <source>The event needs a title.</source>
        <translation>L’événement doit avoir un titre.</translation>
    </message>
    <message>
        <source>The repeat rule belongs to the whole series. Choose all events in the series to change it.</source>
        <translation>La règle de répétition concerne toute la série. Choisissez tous les événements de la série pour la modifier.</translation>
    </message>
    <message>
        <source>The task was saved, but Orvu could not hand it back to the automation.</source>
        <translation>La tâche a été enregistrée, mais Orvu n’a pas pu la renvoyer à l’automatisation.</translation>
    </message>
    <message>
        <source>Today’s Events</source>
        <translation>Événements du jour</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Événements à venir</translation>
    </message>
    <message>
        <source>Update this event and notify its guests?</source>
        <translation>Mettre à jour cet événement et informer ses invités ?</translation>
    </message>
    <message>
        <source>You can’t change this event. Only its organizer can edit it.</source>
        <translation>Vous ne pouvez pas modifier cet événement. Seul son organisateur peut le modifier.</translation>
    </message>
    <message>
        <source>this guest</source>
        <translation>cet invité</translation>
    </message>
</context>
<context>
    <name>OrvuCli</name>
    <message>
        <source>%1 (invitation)</source>
        <translation>%1 (invitation)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>Also draw the answer’s snippet into the PNG file</source>
        <translation>Dessiner aussi l’encart de la réponse dans le fichier PNG</translation>
    </message>
    <message>
        <source>Also show the answer as a desktop notification</source>
        <translation>Afficher aussi la réponse sous forme de notification de bureau</translation>
    </message>
    <message>
        <source>Also show the day’s sentence as a desktop notification (with the card’s buttons when Orvu is running)</source>
        <translation>Afficher aussi la phrase du jour sous forme de notification de bureau (avec les boutons de la carte lorsque Orvu est lancé)</translation>
    </message>
    <message>
        <source>Answer for this moment (ISO 8601 with a zone) instead of now</source>
        <translation>Répondre pour ce moment (ISO 8601 avec fuseau horaire) au lieu de maintenant</translation>
    </message>
    <message>
        <source>Asked Orvu to show its window.</source>
        <translation>Orvu a reçu la demande d’afficher sa fenêtre.</translation>
    </message>
    <message>
        <source>Asked Orvu to show the event.</source>
        <translation>Orvu a reçu la demande d’afficher l’événement.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendriers</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>Créer un événement</translation>
    </message>
    <message>
        <source>Creates an event in Orvu, with guests, a repeat rule or a place</source>
        <translation>Crée un événement dans Orvu, avec des invités, une règle de répétition ou un lieu</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Supprimer l’événement</translation>
    </message>
    <message>
        <source>Draw the PNG at N pixels a point (1 to 4; 1 when absent)</source>
        <translation>Dessiner le PNG à N pixels par point (1 à 4 ; 1 par défaut)</translation>
    </message>
    <message>
        <source>Draw the PNG in dark colours</source>
        <translation>Dessiner le PNG en couleurs sombres</translation>
    </message>
    <message>
        <source>Draw the snippet’s buttons in the PNG</source>
        <translation>Dessiner les boutons de l’encart dans le PNG</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>À échéance aujourd’hui</translation>
    </message>
    <message>
        <source>End the options</source>
        <translation>Terminer les options</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed (also when Orvu is not running), 2 bad usage.</source>
        <translation>Code de sortie : 0 réussite, 1 échec (y compris quand Orvu n’est pas lancé), 2 utilisation incorrecte.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation>Temps libre</translation>
    </message>
    <message>
        <source>Go ahead without asking</source>
        <translation>Continuer sans demander</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Rejoindre la réunion</translation>
    </message>
    <message>
        <source>List your calendars (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Lister vos calendriers (d’après la dernière sauvegarde d’Orvu ; fonctionne Orvu fermé)</translation>
    </message>
    <message>
        <source>No event matches ‘%1’.</source>
        <translation>Aucun événement ne correspond à « %1 ».</translation>
    </message>
    <message numerus="yes">
        <source>No saved events have the ids %1.</source>
        <translation>
            <numerusform>Aucun événement enregistré n’a l’identifiant %1.</numerusform>
            <numerusform>Aucun événement enregistré n’a les identifiants %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No upcoming events.</source>
        <translation>Aucun événement à venir.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>Ouvrir l’événement</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Ouvrir Orvu</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Orvu did not answer in time.</source>
        <translation>Orvu n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>Orvu gave an answer this orvu-cli cannot read.</source>
        <translation>Orvu a donné une réponse que cet orvu-cli ne sait pas lire.</translation>
    </message>
    <message>
        <source>Orvu is not running.</source>
        <translation>Orvu n’est pas lancé.</translation>
    </message>
    <message>
        <source>Print results as JSON, failures as a JSON error object</source>
        <translation>Afficher les résultats en JSON, les échecs sous forme d’objet d’erreur JSON</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Ajout rapide</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Répondre à l’événement</translation>
    </message>
    <message>
        <source>Schedule Event</source>
        <translation>Planifier un événement</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Afficher mes disponibilités</translation>
    </message>
    <message>
        <source>Show the free slots of the coming days</source>
        <translation>Afficher les créneaux libres des prochains jours</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>Afficher la version</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>Afficher cette aide</translation>
    </message>
    <message>
        <source>Show this help; COMMAND --help shows a command&apos;s</source>
        <translation>Afficher cette aide ; COMMAND --help affiche celle d’une commande</translation>
    </message>
    <message>
        <source>Show today’s events (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Afficher les événements du jour (d’après la dernière sauvegarde d’Orvu ; fonctionne Orvu fermé)</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Démarrer la concentration</translation>
    </message>
    <message>
        <source>Start a focus session on the pomodoro timer</source>
        <translation>Démarrer une session de concentration avec le minuteur pomodoro</translation>
    </message>
    <message>
        <source>Stop Focus</source>
        <translation>Arrêter la concentration</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Listes de tâches</translation>
    </message>
    <message>
        <source>The answer could not be shown as a notification.</source>
        <translation>Impossible d’afficher la réponse sous forme de notification.</translation>
    </message>
    <message>
        <source>The picture could not be written to ‘%1’ (%2).</source>
        <translation>Impossible d’écrire l’image dans « %1 » (%2).</translation>
    </message>
    <message>
        <source>This answer has no snippet this orvu-cli can draw.</source>
        <translation>Cette réponse n’a aucun encart que cet orvu-cli sache dessiner.</translation>
    </message>
    <message>
        <source>This answer has no snippet to draw.</source>
        <translation>Cette réponse n’a aucun encart à dessiner.</translation>
    </message>
    <message>
        <source>This orvu-cli cannot draw pictures.</source>
        <translation>Cet orvu-cli ne sait pas dessiner d’images.</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Événements à venir</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>end after N events</source>
        <translation>terminer après N événements</translation>
    </message>
    <message>
        <source>end on this day</source>
        <translation>terminer ce jour-là</translation>
    </message>
    <message>
        <source>events takes --search or ids, not both</source>
        <translation>events accepte --search ou des identifiants, pas les deux</translation>
    </message>
    <message>
        <source>every N days, weeks, months or years</source>
        <translation>tous les N jours, semaines, mois ou années</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>repeat the event</source>
        <translation>répéter l’événement</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>identique à %1</translation>
    </message>
    <message>
        <source>the weekdays a weekly event falls on</source>
        <translation>les jours de la semaine où a lieu un événement hebdomadaire</translation>
    </message>
    <message>
        <source>unknown command ‘%1’</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>unknown option ‘%1’</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>where the event takes place</source>
        <translation>le lieu de l’événement</translation>
    </message>
</context>
<context>
    <name>OrvuCore</name>
    <message>
        <source>%1 asked for your account&apos;s sign-in again. Sign in and try again.</source>
        <translation>%1 a de nouveau demandé la connexion de votre compte. Connectez-vous et réessayez.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find it. It may have been deleted elsewhere.</source>
        <translation>%1 n’a pas trouvé l’élément. Il a peut-être été supprimé ailleurs.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t accept the change.</source>
        <translation>%1 n’a pas accepté la modification.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time. Try again in a moment.</source>
        <translation>%1 n’a pas répondu à temps. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>%1 is getting too many requests. Try again in a few minutes.</source>
        <translation>%1 reçoit trop de requêtes. Réessayez dans quelques minutes.</translation>
    </message>
    <message>
        <source>%1 is having trouble right now. Try again later.</source>
        <translation>%1 rencontre des difficultés en ce moment. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>%1 refused the change: your account may not have permission for it.</source>
        <translation>%1 a refusé la modification : votre compte n’a peut-être pas l’autorisation nécessaire.</translation>
    </message>
    <message>
        <source>%1&apos;s answer couldn&apos;t be read. Try again later.</source>
        <translation>La réponse de %1 n’a pas pu être lue. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>%lld no</source>
        <translation>%lld non</translation>
    </message>
    <message>
        <source>%lld yes</source>
        <translation>%lld oui</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>%lldh %lldm before</source>
        <translation>%lld h %lld min avant</translation>
    </message>
    <message>
        <source>%lldh %lldmin</source>
        <translation>%lld h %lld min</translation>
    </message>
    <message>
        <source>%lldmin</source>
        <translation>%lld min</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before</source>
        <translation>
            <numerusform>%n jour avant</numerusform>
            <numerusform>%n jours avant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n invité</numerusform>
            <numerusform>%n invités</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours before</source>
        <translation>
            <numerusform>%n heure avant</numerusform>
            <numerusform>%n heures avant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min before</source>
        <translation>
            <numerusform>%n min avant</numerusform>
            <numerusform>%n min avant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minute avant</numerusform>
            <numerusform>%n minutes avant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n place</numerusform>
            <numerusform>%n places</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 jour avant</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 heure avant</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1 minute avant</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>1 semaine avant</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2 jours avant</translation>
    </message>
    <message>
        <source>2 hours before</source>
        <translation>2 heures avant</translation>
    </message>
    <message>
        <source>A newer version of Orvu wrote your calendar data. Update Orvu to open it.</source>
        <translation>Une version plus récente d’Orvu a écrit vos données de calendrier. Mettez Orvu à jour pour les ouvrir.</translation>
    </message>
    <message>
        <source>API error (%lld): %@</source>
        <translation>Erreur d’API (%lld) : %@</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>Another program is using your calendar data. Close it and try again.</source>
        <translation>Un autre programme utilise vos données de calendrier. Fermez-le et réessayez.</translation>
    </message>
    <message>
        <source>At time of event</source>
        <translation>À l’heure de l’événement</translation>
    </message>
    <message>
        <source>Authentication failed: %@</source>
        <translation>Échec de l’authentification : %@</translation>
    </message>
    <message>
        <source>Awaiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Banane</translation>
    </message>
    <message>
        <source>Basil</source>
        <translation>Basilic</translation>
    </message>
    <message>
        <source>Blueberry</source>
        <translation>Myrtille</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Couleur du calendrier</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Data error: %@</source>
        <translation>Erreur de données : %@</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>Flamant rose</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Temps de concentration</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>Raisin</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Graphite</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>It was changed elsewhere meanwhile. Try again after the next sync.</source>
        <translation>L’élément a été modifié ailleurs entre-temps. Réessayez après la prochaine synchronisation.</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavande</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Peut-être</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>Erreur réseau : %@</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t reach %1. Check your internet connection and try again.</source>
        <translation>Orvu n’a pas pu joindre %1. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t send this change to %1. Try again after the next sync.</source>
        <translation>Orvu n’a pas pu envoyer cette modification à %1. Réessayez après la prochaine synchronisation.</translation>
    </message>
    <message>
        <source>Orvu couldn’t bring your calendar data up to date for this version. Try again.</source>
        <translation>Orvu n’a pas pu mettre à jour vos données de calendrier pour cette version. Réessayez.</translation>
    </message>
    <message>
        <source>Orvu didn&apos;t send it, as the server set for Google may not receive this account&apos;s sign-in.</source>
        <translation>Orvu n’a pas envoyé la requête, car le serveur défini pour Google ne doit pas recevoir les informations de connexion de ce compte.</translation>
    </message>
    <message>
        <source>Orvu isn’t allowed to use the file that holds your calendar data. Check the permissions of your data folder and try again.</source>
        <translation>Orvu n’est pas autorisé à utiliser le fichier qui contient vos données de calendrier. Vérifiez les autorisations de votre dossier de données et réessayez.</translation>
    </message>
    <message>
        <source>Out of office</source>
        <translation>Absent du bureau</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Paon</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>Veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Sauge</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Un problème est survenu. Réessayez.</translation>
    </message>
    <message>
        <source>Sync failed: %@</source>
        <translation>Échec de la synchronisation : %@</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>Mandarine</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>Le disque est plein. Libérez de l’espace et réessayez.</translation>
    </message>
    <message>
        <source>The file that holds your calendar data is damaged.</source>
        <translation>Le fichier qui contient vos données de calendrier est endommagé.</translation>
    </message>
    <message>
        <source>The keyring kept this account’s sign-in. Unlock it and try again.</source>
        <translation>Le trousseau a conservé la connexion de ce compte. Déverrouillez-le et réessayez.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Too many requests. Please try again later.</source>
        <translation>Trop de requêtes. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Try refreshing manually.</source>
        <translation>Essayez d’actualiser manuellement.</translation>
    </message>
    <message>
        <source>Unknown error: %@</source>
        <translation>Erreur inconnue : %@</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Appel vidéo</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Lieu de travail</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
</context>
<context>
    <name>OrvuGoogleAPI</name>
    <message>
        <source>My availability (%1):</source>
        <translation>Mes disponibilités (%1) :</translation>
    </message>
    <message>
        <source>Rate limit exceeded. Try again later.</source>
        <translation>Limite de requêtes dépassée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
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
        <translation>%1 plus tôt</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Reste %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2. Next is %3 at %4.</source>
        <translation>%1, %2. Ensuite : %3 à %4.</translation>
    </message>
    <message>
        <source>%1, %2. You&apos;re in %3 until %4.</source>
        <translation>%1, %2. En cours : %3 jusqu’à %4.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n calendrier</numerusform>
            <numerusform>%n calendriers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n événement</numerusform>
            <numerusform>%n événements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events today</source>
        <translation>
            <numerusform>%n événement aujourd’hui</numerusform>
            <numerusform>%n événements aujourd’hui</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n restant</numerusform>
            <numerusform>%n restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slots</source>
        <translation>
            <numerusform>%n créneau</numerusform>
            <numerusform>%n créneaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks due today</source>
        <translation>
            <numerusform>%n tâche à échéance aujourd’hui</numerusform>
            <numerusform>%n tâches à échéance aujourd’hui</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 de plus</translation>
    </message>
    <message>
        <source>Added to Orvu: %1</source>
        <translation>Ajouté à Orvu : %1</translation>
    </message>
    <message>
        <source>An enabled calendar belongs to an account that is no longer connected. Open Orvu and reconnect it.</source>
        <translation>Un calendrier activé appartient à un compte qui n’est plus connecté. Ouvrez Orvu et reconnectez-le.</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>À %1</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Open Orvu and reconnect %2 or turn this calendar off.</source>
        <translation>Impossible d’accéder à %1. Ouvrez Orvu et reconnectez %2, ou désactivez ce calendrier.</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability: %1</source>
        <translation>Impossible d’obtenir les disponibilités : %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch complete availability.</source>
        <translation>Impossible d’obtenir toutes les disponibilités.</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Open Orvu and reconnect this Google account.</source>
        <translation>Impossible d’inclure %1. Ouvrez Orvu et reconnectez ce compte Google.</translation>
    </message>
    <message>
        <source>Couldn’t fetch availability.</source>
        <translation>Impossible d’obtenir les disponibilités.</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Terminé pour aujourd’hui</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Focus is already running.</source>
        <translation>La concentration est déjà en cours.</translation>
    </message>
    <message>
        <source>Focus is paused.</source>
        <translation>La concentration est en pause.</translation>
    </message>
    <message>
        <source>Focus started</source>
        <translation>Concentration commencée</translation>
    </message>
    <message numerus="yes">
        <source>Focus started for %n minutes.</source>
        <translation>
            <numerusform>Concentration commencée pour %n minute.</numerusform>
            <numerusform>Concentration commencée pour %n minutes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Focus until %1</source>
        <translation>Concentration jusqu’à %1</translation>
    </message>
    <message>
        <source>Free day</source>
        <translation>Journée libre</translation>
    </message>
    <message>
        <source>Free for the rest of the day</source>
        <translation>Libre pour le reste de la journée</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Dans %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Next free slot: %1, %2 to %3.</source>
        <translation>Prochain créneau libre : %1, de %2 à %3.</translation>
    </message>
    <message numerus="yes">
        <source>No %1-minute slots found in the next %n days.</source>
        <translation>
            <numerusform>Aucun créneau de %1 minutes trouvé sur %n jour à venir.</numerusform>
            <numerusform>Aucun créneau de %1 minutes trouvé dans les %n prochains jours.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Google account connected. Open Orvu to sign in.</source>
        <translation>Aucun compte Google connecté. Ouvrez Orvu pour vous connecter.</translation>
    </message>
    <message>
        <source>No matching free slots found.</source>
        <translation>Aucun créneau libre correspondant.</translation>
    </message>
    <message>
        <source>No timed events today</source>
        <translation>Aucun événement à heure fixe aujourd’hui</translation>
    </message>
    <message>
        <source>No visible calendars found. Open Orvu to pick which calendars to include.</source>
        <translation>Aucun calendrier visible. Ouvrez Orvu pour choisir les calendriers à inclure.</translation>
    </message>
    <message>
        <source>Nothing on your calendar today.</source>
        <translation>Rien dans votre calendrier aujourd’hui.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>One event today: %1 at %2.</source>
        <translation>Un événement aujourd’hui : %1 à %2.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Ouvrir Orvu</translation>
    </message>
    <message>
        <source>Open Orvu once to start Focus.</source>
        <translation>Ouvrez Orvu une fois pour démarrer la concentration.</translation>
    </message>
    <message>
        <source>Open Orvu to sign in first.</source>
        <translation>Ouvrez d’abord Orvu pour vous connecter.</translation>
    </message>
    <message>
        <source>Open in Orvu</source>
        <translation>Ouvrir dans Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu n’a pas pu enregistrer l’événement.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu n’a aucun calendrier modifiable auquel ajouter ceci.</translation>
    </message>
    <message>
        <source>Orvu hasn&apos;t loaded your calendar yet. Open it once to sync.</source>
        <translation>Orvu n’a pas encore chargé votre calendrier. Ouvrez-le une fois pour synchroniser.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Reconnect the calendar&apos;s Google account in Orvu.</source>
        <translation>Reconnectez le compte Google du calendrier dans Orvu.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Démarrer la concentration</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>That&apos;s all for today.</source>
        <translation>C’est tout pour aujourd’hui.</translation>
    </message>
    <message>
        <source>That&apos;s all for today. Tomorrow starts at %1 with %2.</source>
        <translation>C’est tout pour aujourd’hui. Demain commence à %1 avec %2.</translation>
    </message>
    <message>
        <source>Tomorrow %1 · %2</source>
        <translation>Demain %1 · %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Mis à jour %1</translation>
    </message>
    <message>
        <source>What&apos;s the event title?</source>
        <translation>Quel est le titre de l’événement ?</translation>
    </message>
    <message>
        <source>You have no timed events today.</source>
        <translation>Vous n’avez aucun événement à heure fixe aujourd’hui.</translation>
    </message>
    <message>
        <source>You&apos;re in %1 until %2.</source>
        <translation>En cours : %1 jusqu’à %2.</translation>
    </message>
    <message>
        <source>ends %1</source>
        <translation>fin %1</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>depuis %1</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>la requête a échoué</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>jusqu’à %1</translation>
    </message>
</context>
<context>
    <name>OrvuSync</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>Une autre opération sur les données est déjà en cours.</translation>
    </message>
    <message>
        <source>Calendar data is not ready yet.</source>
        <translation>Les données du calendrier ne sont pas encore prêtes.</translation>
    </message>
    <message>
        <source>Connect a calendar account before running this operation.</source>
        <translation>Connectez un compte de calendrier avant d’effectuer cette opération.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Connectez-vous à Internet et réessayez.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t finish the sync on this computer.</source>
        <translation>Orvu n’a pas pu terminer la synchronisation sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu n’a pas pu enregistrer la modification sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Some calendars could not be refreshed (%1).</source>
        <translation>Certains calendriers n’ont pas pu être actualisés (%1).</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Un problème est survenu. Réessayez.</translation>
    </message>
</context>
<context>
    <name>OrvuUI</name>
    <message>
        <source>%lld min left</source>
        <translation>%lld min restantes</translation>
    </message>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>%n autre événement sur toute la journée</numerusform>
            <numerusform>%n autres événements sur toute la journée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more tasks</source>
        <translation>
            <numerusform>%n autre tâche</numerusform>
            <numerusform>%n autres tâches</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sans titre)</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Confortable</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Très grand</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Temps de concentration</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Énorme</translation>
    </message>
    <message numerus="yes">
        <source>I&apos;m running ~%n minutes late.</source>
        <translation>
            <numerusform>J’ai environ %n minute de retard.</numerusform>
            <numerusform>J’ai environ %n minutes de retard.</numerusform>
        </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Fuseau horaire local</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Paste Teams meeting link</source>
        <translation>Coller le lien de réunion Teams</translation>
    </message>
    <message>
        <source>Paste Zoom meeting link</source>
        <translation>Coller le lien de réunion Zoom</translation>
    </message>
    <message>
        <source>Paste meeting link</source>
        <translation>Coller le lien de réunion</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>System Font</source>
        <translation>Police du système</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Written by the language model on this computer</source>
        <translation>Rédigé par le modèle de langage de cet ordinateur</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>toute la journée</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>location</source>
        <translation>lieu</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>peut-être</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>répondre</translation>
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
        <translation>%1 % au-dessus de la moyenne</translation>
    </message>
    <message>
        <source>%1% below average</source>
        <translation>%1 % en dessous de la moyenne</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Moyenne quotidienne</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Session de concentration</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Objectif %1</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Bloc suivant</translation>
    </message>
    <message>
        <source>Nothing planned</source>
        <translation>Rien de prévu</translation>
    </message>
    <message>
        <source>On your average</source>
        <translation>Dans votre moyenne</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Concentration totale</translation>
    </message>
</context>
<context>
    <name>PomodoroMoreMenu</name>
    <message>
        <source>%1 min focus · %2 min break</source>
        <translation>%1 min de concentration · %2 min de pause</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 min</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Terminé pour l’instant</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Terminer le bloc</translation>
    </message>
    <message>
        <source>Focus Report…</source>
        <translation>Rapport de concentration…</translation>
    </message>
    <message>
        <source>I Got Distracted</source>
        <translation>J’ai été distrait</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Marquer comme terminée</translation>
    </message>
    <message>
        <source>Show in Calendar</source>
        <translation>Afficher dans le calendrier</translation>
    </message>
    <message>
        <source>Skip Phase</source>
        <translation>Passer la phase</translation>
    </message>
</context>
<context>
    <name>PomodoroNotificationAlerts</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 min</translation>
    </message>
    <message>
        <source>Break Over!</source>
        <translation>Fin de la pause !</translation>
    </message>
    <message>
        <source>Focus Complete!</source>
        <translation>Concentration terminée !</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Bloc de concentration terminé</translation>
    </message>
    <message>
        <source>Great work! Take a %1-minute break.</source>
        <translation>Beau travail ! Faites une pause de %1 minutes.</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Marquer comme terminée</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>Ensuite : %1 à %2</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Commencer la pause</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Démarrer la concentration</translation>
    </message>
    <message numerus="yes">
        <source>Time to focus. %n minutes ahead.</source>
        <translation>
            <numerusform>C’est l’heure de se concentrer. %n minute devant vous.</numerusform>
            <numerusform>C’est l’heure de se concentrer. %n minutes devant vous.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PomodoroReadyContext</name>
    <message>
        <source>%1 at %2 · %3 free</source>
        <translation>%1 à %2 · %3 de libre</translation>
    </message>
    <message>
        <source>Fits %1 min before %2</source>
        <translation>Tient en %1 min avant %2</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Libre jusqu’à %1</translation>
    </message>
</context>
<context>
    <name>PomodoroTexts</name>
    <message>
        <source>+%1 min over</source>
        <translation>+%1 min de dépassement</translation>
    </message>
    <message>
        <source>&lt;1 min</source>
        <translation>&lt; 1 min</translation>
    </message>
</context>
<context>
    <name>PomodoroWidgetModel</name>
    <message>
        <source>%1 left</source>
        <translation>Reste %1</translation>
    </message>
    <message>
        <source>%1 of break left, ends at %2</source>
        <translation>Reste %1 de pause, fin à %2</translation>
    </message>
    <message>
        <source>%1 of focus left, ends at %2</source>
        <translation>Reste %1 de concentration, fin à %2</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 de dépassement</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — terminé ?</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to Focus</source>
        <translation>Retour à la concentration</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Fin de la pause</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Terminé pour l’instant</translation>
    </message>
    <message>
        <source>Ends at %1 — %2 next</source>
        <translation>Se termine à %1 — ensuite %2</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Concentration terminée</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Marquer comme terminée</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Now · paused</source>
        <translation>Maintenant · en pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>En pause · %1</translation>
    </message>
    <message>
        <source>Paused · block still ends at %1</source>
        <translation>En pause · le bloc se termine toujours à %1</translation>
    </message>
    <message>
        <source>Paused, %1 of break left</source>
        <translation>En pause, reste %1 de pause</translation>
    </message>
    <message>
        <source>Paused, %1 of focus left</source>
        <translation>En pause, reste %1 de concentration</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Ready to go back?</source>
        <translation>Prêt à reprendre ?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Commencer la pause</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Démarrer la concentration</translation>
    </message>
    <message>
        <source>Until %1 · round %2 of %3</source>
        <translation>Jusqu’à %1 · tour %2 sur %3</translation>
    </message>
    <message>
        <source>Until %1 · then %2-min break</source>
        <translation>Jusqu’à %1 · puis pause de %2 min</translation>
    </message>
    <message>
        <source>Until %1 · then Focus %2 min</source>
        <translation>Jusqu’à %1 · puis concentration %2 min</translation>
    </message>
    <message>
        <source>What next?</source>
        <translation>Et ensuite ?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Ne pas autoriser</translation>
    </message>
    <message>
        <source>Orvu can suggest guests and show their photos from the address book you chose. The cards stay on this computer.</source>
        <translation>Orvu peut suggérer des invités et afficher leurs photos depuis le carnet d’adresses choisi. Les fiches restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Use your address book?</source>
        <translation>Utiliser votre carnet d’adresses ?</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
</context>
<context>
    <name>QuickAddFactsEngine</name>
    <message>
        <source>Calendar: %1</source>
        <translation>Calendrier : %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Chevauche %1</translation>
    </message>
    <message>
        <source>Overlaps %1 +%2</source>
        <translation>Chevauche %1 +%2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>QuickAddService</name>
    <message>
        <source>Parse failed — press Ctrl+Shift+Return for the full editor</source>
        <translation>Analyse impossible — appuyez sur Ctrl+Shift+Return pour l’éditeur complet</translation>
    </message>
</context>
<context>
    <name>ResponsivenessReportWindow</name>
    <message>
        <source>Copy Report</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Expérimental</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exporter le rapport</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Orvu could not write the file. Check that the folder still exists and that you can save files there, then try again.</source>
        <translation>Orvu n’a pas pu écrire le fichier. Vérifiez que le dossier existe toujours et que vous pouvez y enregistrer des fichiers, puis réessayez.</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texte brut (*.txt)</translation>
    </message>
    <message>
        <source>Responsiveness recording</source>
        <translation>Enregistrement de la réactivité</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>The report could not be saved</source>
        <translation>Le rapport n’a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Week renderer:</source>
        <translation>Moteur de rendu de la semaine :</translation>
    </message>
</context>
<context>
    <name>RightSidebar</name>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Customize in Settings…</source>
        <translation>Personnaliser dans les paramètres…</translation>
    </message>
    <message>
        <source>Drag to give one widget more room</source>
        <translation>Faites glisser pour donner plus de place à un widget</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to even them out</source>
        <translation>Faites glisser pour redimensionner · double-cliquez pour égaliser</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Hide Widget</source>
        <translation>Masquer le widget</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>Déplacer le widget</translation>
    </message>
    <message>
        <source>No widgets enabled</source>
        <translation>Aucun widget activé</translation>
    </message>
    <message>
        <source>Resize widgets</source>
        <translation>Redimensionner les widgets</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>This widget is already at the bottom.</source>
        <translation>Ce widget est déjà tout en bas.</translation>
    </message>
    <message>
        <source>This widget is already at the top.</source>
        <translation>Ce widget est déjà tout en haut.</translation>
    </message>
</context>
<context>
    <name>SearchPaneView</name>
    <message>
        <source>Searched from %1 to %2</source>
        <translation>Recherche du %1 au %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
</context>
<context>
    <name>SearchProvider</name>
    <message>
        <source>(No title)</source>
        <translation>(Sans titre)</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>toute la journée</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>%1 earlier</source>
        <translation>%1 plus tôt</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 de plus</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Bloc de concentration</translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Notes : </translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Appel vidéo</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>toute la journée</translation>
    </message>
    <message>
        <source>daily, %1 more</source>
        <translation>tous les jours, encore %1</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>every 2 weeks, %1 more</source>
        <translation>toutes les 2 semaines, encore %1</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>peut-être</translation>
    </message>
    <message>
        <source>monthly, %1 more</source>
        <translation>tous les mois, encore %1</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>répondre</translation>
    </message>
    <message>
        <source>weekly, %1 more</source>
        <translation>toutes les semaines, encore %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Alerts for events, invitations and the time to leave.</source>
        <translation>Alertes pour les événements, les invitations et l’heure de départ.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendriers</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Focus sessions, breaks and the desktop&apos;s focus mode.</source>
        <translation>Sessions de concentration, pauses et mode Concentration du bureau.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Which calendars Orvu shows and how new events start.</source>
        <translation>Les calendriers affichés par Orvu et le démarrage des nouveaux événements.</translation>
    </message>
    <message>
        <source>Your task lists and how tasks show in the calendar.</source>
        <translation>Vos listes de tâches et l’affichage des tâches dans le calendrier.</translation>
    </message>
</context>
<context>
    <name>Sidebars</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Connecter Google Calendar</translation>
    </message>
    <message>
        <source>Connected calendars will appear here.</source>
        <translation>Les calendriers connectés apparaîtront ici.</translation>
    </message>
    <message>
        <source>Could Not Connect Google Calendar</source>
        <translation>Impossible de connecter Google Calendar</translation>
    </message>
    <message>
        <source>Finish signing in to Google in your browser. Orvu continues here once you are done.</source>
        <translation>Terminez la connexion à Google dans votre navigateur. Orvu reprendra ici une fois que ce sera fait.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Aucun compte Google connecté</translation>
    </message>
    <message>
        <source>Waiting for sign-in…</source>
        <translation>En attente de la connexion…</translation>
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
        <translation>(Sans titre)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Changer l’heure…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Demo mode shows made-up tasks: they can’t be opened in Google Tasks.</source>
        <translation>Le mode démo affiche des tâches fictives : elles ne peuvent pas être ouvertes dans Google Tasks.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Bloc de concentration</translation>
    </message>
    <message>
        <source>Google hasn’t given this task a page in Google Tasks yet.</source>
        <translation>Google n’a pas encore attribué de page à cette tâche dans Google Tasks.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Marquer comme terminée</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Marquer comme non terminée</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Marquer comme terminée</translation>
    </message>
    <message>
        <source>Move Task</source>
        <translation>Déplacer la tâche</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Ouvrir le bloc</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Ouvrir la tâche</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Ouvrir dans Google Tasks</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Retirer le bloc</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Retirer l’heure</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Définir l’heure…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Task time</source>
        <translation>Heure de la tâche</translation>
    </message>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>L’horaire de « %1 » n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Cette heure est conservée dans Orvu. Google Tasks n’enregistre que les dates.</translation>
    </message>
    <message>
        <source>This time stays in Orvu. Google Tasks stores only the date, so the task still shows as all-day everywhere else.</source>
        <translation>Cette heure reste dans Orvu. Google Tasks n’enregistre que la date ; la tâche apparaît donc toujours sur toute la journée partout ailleurs.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>« %1 » n’a pas pu être enregistré ; rien n’a donc été envoyé à Google.</translation>
    </message>
</context>
<context>
    <name>TaskEditor</name>
    <message>
        <source>%1 could not be sent to Google. Orvu keeps trying.</source>
        <translation>%1 n’a pas pu être envoyé à Google. Orvu continue d’essayer.</translation>
    </message>
    <message>
        <source>A task change</source>
        <translation>Une modification de tâche</translation>
    </message>
</context>
<context>
    <name>TaskInspector</name>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>L’horaire de « %1 » n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>« %1 » n’a pas pu être enregistré ; rien n’a donc été envoyé à Google.</translation>
    </message>
</context>
<context>
    <name>TaskTitleControls</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>%1 more</source>
        <translation>%1 de plus</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>%n à échéance aujourd’hui</numerusform>
            <numerusform>%n à échéance aujourd’hui</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to catch up</source>
        <translation>
            <numerusform>%n à rattraper</numerusform>
            <numerusform>%n à rattraper</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Catch up</source>
        <translation>Rattraper</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Changer l’heure…</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the task.</source>
        <translation>Impossible d’ajouter la tâche.</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Supprimer cette tâche ?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Focus block </source>
        <translation>Bloc de concentration </translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Se concentrer sur cette tâche</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Marquer comme terminée</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Marquer comme non terminée</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Marquer comme terminée</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Déplacer…</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Sans date</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Rien à échéance</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Ouvrir le bloc</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Ouvrir dans Google Tasks</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Planifier…</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Définir l’heure…</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Démarrer maintenant</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Arrêter le bloc de concentration</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Your tasks could not be read just now. Orvu will try again.</source>
        <translation>Impossible de lire vos tâches pour le moment. Orvu réessaiera.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>depuis %1</translation>
    </message>
    <message>
        <source>since today</source>
        <translation>depuis aujourd’hui</translation>
    </message>
    <message>
        <source>since yesterday</source>
        <translation>depuis hier</translation>
    </message>
</context>
<context>
    <name>TravelBlocks</name>
    <message>
        <source>%1 min to %2 — %3</source>
        <translation>%1 min de trajet vers %2 — %3</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Heure de partir</translation>
    </message>
    <message>
        <source>Travel to %1</source>
        <translation>Trajet vers %1</translation>
    </message>
</context>
<context>
    <name>UndoStepName</name>
    <message>
        <source>Create Event</source>
        <translation>Créer un événement</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Supprimer l’événement</translation>
    </message>
    <message>
        <source>Delete Recurring Event</source>
        <translation>Supprimer l’événement récurrent</translation>
    </message>
    <message>
        <source>Delete This and Following</source>
        <translation>Supprimer celui-ci et les suivants</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Modifier l’événement</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Modifier la tâche</translation>
    </message>
    <message>
        <source>Edit This and Following</source>
        <translation>Modifier celui-ci et les suivants</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Déplacer l’événement</translation>
    </message>
</context>
<context>
    <name>UpcomingNotifications</name>
    <message>
        <source>%1 and %2 overlap at %3</source>
        <translation>%1 et %2 se chevauchent à %3</translation>
    </message>
    <message>
        <source>All-day event</source>
        <translation>Événement sur toute la journée</translation>
    </message>
    <message>
        <source>Ending in %1 min</source>
        <translation>Se termine dans %1 min</translation>
    </message>
    <message>
        <source>Ending in %1 min — Next: %2 at %3</source>
        <translation>Se termine dans %1 min — Ensuite : %2 à %3</translation>
    </message>
    <message>
        <source>Schedule Conflict</source>
        <translation>Conflit d’horaire</translation>
    </message>
    <message>
        <source>Starting in 1 minute — %1</source>
        <translation>Début dans 1 minute — %1</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>appel vidéo</translation>
    </message>
</context>
<context>
    <name>WidgetAgenda</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n de plus</numerusform>
            <numerusform>+%n de plus</numerusform>
        </translation>
    </message>
    <message>
        <source>No Events Today</source>
        <translation>Aucun événement aujourd’hui</translation>
    </message>
    <message>
        <source>No Events Tomorrow</source>
        <translation>Aucun événement demain</translation>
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
        <translation>JOURNÉE</translation>
    </message>
</context>
<context>
    <name>WidgetDayHeader</name>
    <message>
        <source>TOMORROW</source>
        <translation>DEMAIN</translation>
    </message>
</context>
<context>
    <name>WidgetJoinPill</name>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>A month calendar with upcoming events below.</source>
        <translation>Un calendrier mensuel avec les événements à venir en dessous.</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Rapport de concentration</translation>
    </message>
    <message>
        <source>Month + Agenda</source>
        <translation>Mois + agenda</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>Les événements d’aujourd’hui et de demain en un coup d’œil.</translation>
    </message>
    <message>
        <source>Today&apos;s focus time, your goal and the next Focus block.</source>
        <translation>Le temps de concentration du jour, votre objectif et le prochain bloc de concentration.</translation>
    </message>
    <message>
        <source>Your focus time this week or today at a glance.</source>
        <translation>Votre temps de concentration de la semaine ou du jour en un coup d’œil.</translation>
    </message>
</context>
<context>
    <name>WidgetSnapshotUnavailableView</name>
    <message>
        <source>Open Orvu once to load your calendar.</source>
        <translation>Ouvrez Orvu une fois pour charger votre calendrier.</translation>
    </message>
</context>
<context>
    <name>WidgetTimeText</name>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
</context>
<context>
    <name>WidgetTimelineEventBlock</name>
    <message>
        <source>Video call</source>
        <translation>Appel vidéo</translation>
    </message>
</context>
<context>
    <name>orvu::AboutWindow</name>
    <message>
        <source>A calendar that helps you plan, focus and finish.</source>
        <translation>Un calendrier qui vous aide à planifier, vous concentrer et terminer.</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>À propos d’Orvu</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Compilation</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
</context>
<context>
    <name>orvu::AccountAliasesSection</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse électronique</translation>
    </message>
    <message>
        <source>Invitations sent to these addresses are treated as yours.</source>
        <translation>Les invitations envoyées à ces adresses sont considérées comme les vôtres.</translation>
    </message>
    <message>
        <source>Other email addresses for %1</source>
        <translation>Autres adresses électroniques pour %1</translation>
    </message>
    <message>
        <source>Remove address</source>
        <translation>Retirer l’adresse</translation>
    </message>
</context>
<context>
    <name>orvu::AccountRow</name>
    <message>
        <source>Demo accounts can’t be removed</source>
        <translation>Les comptes de démonstration ne peuvent pas être supprimés</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>Grant the new Google permissions this account is missing</source>
        <translation>Accorder les nouvelles autorisations Google qui manquent à ce compte</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconnecter</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Removing account</source>
        <translation>Suppression du compte</translation>
    </message>
    <message>
        <source>Rename account</source>
        <translation>Renommer le compte</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Enregistrer le nom</translation>
    </message>
</context>
<context>
    <name>orvu::AccountsSettingsTab</name>
    <message>
        <source>Account Removed</source>
        <translation>Compte supprimé</translation>
    </message>
    <message>
        <source>Account and data deleted</source>
        <translation>Compte et données supprimés</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>Ajouter un compte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Connect a Google account first.</source>
        <translation>Connectez d’abord un compte Google.</translation>
    </message>
    <message>
        <source>Couldn’t Delete Account and Data</source>
        <translation>Impossible de supprimer le compte et les données</translation>
    </message>
    <message>
        <source>Couldn’t Remove Account</source>
        <translation>Impossible de supprimer le compte</translation>
    </message>
    <message>
        <source>Delete Account and Data</source>
        <translation>Supprimer le compte et les données</translation>
    </message>
    <message>
        <source>Delete Account and Data…</source>
        <translation>Supprimer le compte et les données…</translation>
    </message>
    <message>
        <source>Delete account and data?</source>
        <translation>Supprimer le compte et les données ?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: no account can be added.</source>
        <translation>Le mode démo affiche des comptes fictifs : aucun compte ne peut être ajouté.</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: there is nothing to delete.</source>
        <translation>Le mode démo affiche des comptes fictifs : il n’y a rien à supprimer.</translation>
    </message>
    <message>
        <source>Google Accounts</source>
        <translation>Comptes Google</translation>
    </message>
    <message>
        <source>Google sign-in isn’t set up yet: add your own Google client below.</source>
        <translation>La connexion à Google n’est pas encore configurée : ajoutez votre propre client Google ci-dessous.</translation>
    </message>
    <message>
        <source>Microsoft Teams</source>
        <translation>Microsoft Teams</translation>
    </message>
    <message>
        <source>No accounts connected</source>
        <translation>Aucun compte connecté</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvu connects directly to Google Calendar, Zoom, and Microsoft Graph APIs. Your credentials are stored securely in your keyring.</source>
        <translation>Orvu se connecte directement aux API de Google Calendar, Zoom et Microsoft Graph. Vos identifiants sont stockés en sécurité dans votre trousseau.</translation>
    </message>
    <message>
        <source>Orvu signed out of all accounts and deleted the calendar data stored on this computer.</source>
        <translation>Orvu s’est déconnecté de tous les comptes et a supprimé les données de calendrier stockées sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Orvu will sign out %1 and remove its local calendar data from this computer. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu va déconnecter %1 et supprimer ses données de calendrier locales de cet ordinateur. Rien ne sera supprimé de Google Calendar.</translation>
    </message>
    <message>
        <source>Orvu will sign out all connected accounts, revoke its access to your Google accounts, and delete all calendar data stored on this computer. Unsynced changes will be discarded. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu va déconnecter tous les comptes connectés, révoquer son accès à vos comptes Google et supprimer toutes les données de calendrier stockées sur cet ordinateur. Les modifications non synchronisées seront perdues. Rien ne sera supprimé de Google Calendar.</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Remove account?</source>
        <translation>Supprimer le compte ?</translation>
    </message>
    <message>
        <source>Request deletion of data stored on our servers</source>
        <translation>Demander la suppression des données stockées sur nos serveurs</translation>
    </message>
    <message>
        <source>Your Own Google Client</source>
        <translation>Votre propre client Google</translation>
    </message>
    <message>
        <source>Zoom Meetings</source>
        <translation>Réunions Zoom</translation>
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
        <translation>Ajouter un fuseau horaire</translation>
    </message>
    <message>
        <source>Move time zone down</source>
        <translation>Descendre le fuseau horaire</translation>
    </message>
    <message>
        <source>Move time zone up</source>
        <translation>Monter le fuseau horaire</translation>
    </message>
    <message>
        <source>Remove time zone</source>
        <translation>Retirer le fuseau horaire</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaChip</name>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>Shows the event details</source>
        <translation>Affiche les détails de l’événement</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaCollapsedLayout</name>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Planifier un bloc de concentration</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaConfigurationDialog</name>
    <message>
        <source>Calendars</source>
        <translation>Calendriers</translation>
    </message>
    <message>
        <source>Configure Agenda</source>
        <translation>Configurer l’agenda</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Open Orvu once to list your calendars here.</source>
        <translation>Ouvrez Orvu une fois pour lister vos calendriers ici.</translation>
    </message>
    <message>
        <source>Show All-Day Events</source>
        <translation>Afficher les événements sur toute la journée</translation>
    </message>
    <message>
        <source>Unavailable calendar</source>
        <translation>Calendrier indisponible</translation>
    </message>
    <message>
        <source>With none checked, the widget shows every calendar.</source>
        <translation>Si aucun n’est coché, le widget affiche tous les calendriers.</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventInteraction</name>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventRow</name>
    <message>
        <source>Shows the event details</source>
        <translation>Affiche les détails de l’événement</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaGapRow</name>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Planifier un bloc de concentration</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaLargeLayout</name>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Rien de planifié</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMediumLayout</name>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMoreRow</name>
    <message>
        <source>Open in Day view</source>
        <translation>Ouvrir dans la vue jour</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaPrimaryCard</name>
    <message>
        <source>Focus session</source>
        <translation>Session de concentration</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTodaySection</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTomorrowSection</name>
    <message>
        <source>No events</source>
        <translation>Aucun événement</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
</context>
<context>
    <name>orvu::AppIconOptionButton</name>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderne</translation>
    </message>
</context>
<context>
    <name>orvu::AppNotifications</name>
    <message>
        <source>Orvu may not use your location, so it can&apos;t tell you when to leave for your events. You can allow location access for Orvu in your system&apos;s privacy settings.</source>
        <translation>Orvu n’est pas autorisé à utiliser votre position ; il ne peut donc pas vous dire quand partir pour vos événements. Vous pouvez autoriser l’accès à la localisation pour Orvu dans les paramètres de confidentialité du système.</translation>
    </message>
    <message>
        <source>Travel time is unavailable</source>
        <translation>Le temps de trajet n’est pas disponible</translation>
    </message>
</context>
<context>
    <name>orvu::AttendeeAvatarStack</name>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n invité</numerusform>
            <numerusform>%n invités</numerusform>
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
        <translation>Microsoft n’est pas configuré dans cette installation.</translation>
    </message>
    <message>
        <source>Zoom is not set up in this installation.</source>
        <translation>Zoom n’est pas configuré dans cette installation.</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilityPopover</name>
    <message>
        <source>Add a guest to see availability.</source>
        <translation>Ajoutez un invité pour voir ses disponibilités.</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Disponibilités</translation>
    </message>
    <message>
        <source>Availability can&apos;t be checked without a connected account.</source>
        <translation>Impossible de vérifier les disponibilités sans compte connecté.</translation>
    </message>
    <message>
        <source>Couldn&apos;t work out the day to check.</source>
        <translation>Impossible de déterminer le jour à vérifier.</translation>
    </message>
    <message>
        <source>Everyone required is free</source>
        <translation>Tous les participants requis sont disponibles</translation>
    </message>
    <message>
        <source>Grey lanes mean this person&apos;s calendar isn&apos;t visible to you.</source>
        <translation>Les couloirs gris signifient que le calendrier de cette personne ne vous est pas visible.</translation>
    </message>
    <message>
        <source>Loading availability…</source>
        <translation>Chargement des disponibilités…</translation>
    </message>
    <message>
        <source>No time works for everyone in working hours today.</source>
        <translation>Aucun horaire ne convient à tous pendant les heures de travail aujourd’hui.</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>Horaires suggérés</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>optional guests busy: </source>
        <translation>invités facultatifs occupés : </translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilitySheet</name>
    <message>
        <source>%1 hr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 hr, %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Couldn&apos;t polish — showing raw list</source>
        <translation>Mise en forme impossible — liste brute affichée</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>Récupération…</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Generate availability</source>
        <translation>Générer des disponibilités</translation>
    </message>
    <message>
        <source>Generate free time slots to share</source>
        <translation>Générer des créneaux libres à partager</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minimum slot</source>
        <translation>Créneau minimal</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Aucun compte Google connecté</translation>
    </message>
    <message>
        <source>No free slots found in the selected range.</source>
        <translation>Aucun créneau libre dans la période sélectionnée.</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Peaufiner</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Peaufiné</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Peaufinage…</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Share Availability</source>
        <translation>Partager les disponibilités</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>✓ Copied!</source>
        <translation>✓ Copié !</translation>
    </message>
</context>
<context>
    <name>orvu::BlockEventSheet</name>
    <message>
        <source>Block event on &quot;%1&quot;</source>
        <translation>Bloquer l’événement dans « %1 »</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Include details</source>
        <translation>Inclure les détails</translation>
    </message>
    <message>
        <source>Show as busy</source>
        <translation>Afficher comme occupé</translation>
    </message>
    <message>
        <source>You can choose to show only &quot;Busy&quot; or include all event details for others to see.</source>
        <translation>Vous pouvez choisir d’afficher seulement « Occupé » ou d’inclure tous les détails de l’événement pour les autres.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarLabDrawingView</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 de plus</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>toute la journée</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarSettingsListModel</name>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Allow alerts for %1</source>
        <translation>Autoriser les alertes pour %1</translation>
    </message>
    <message>
        <source>Allow event alerts from this calendar.</source>
        <translation>Autoriser les alertes d’événements de ce calendrier.</translation>
    </message>
    <message>
        <source>Show %1 in the agenda</source>
        <translation>Afficher %1 dans l’agenda</translation>
    </message>
    <message>
        <source>Show %1 in the tray</source>
        <translation>Afficher %1 dans la zone de notification</translation>
    </message>
    <message>
        <source>Show events from this calendar in the sidebar agenda.</source>
        <translation>Afficher les événements de ce calendrier dans l’agenda de la barre latérale.</translation>
    </message>
    <message>
        <source>Show events from this calendar in the tray.</source>
        <translation>Afficher les événements de ce calendrier dans la zone de notification.</translation>
    </message>
    <message>
        <source>Sync %1 in Orvu</source>
        <translation>Synchroniser %1 dans Orvu</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Zone de notification</translation>
    </message>
    <message>
        <source>Turn on Sync in Orvu to change this setting.</source>
        <translation>Activez la synchronisation dans Orvu pour modifier ce paramètre.</translation>
    </message>
    <message>
        <source>Use in Orvu</source>
        <translation>Utiliser dans Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarStatusOverlay</name>
    <message>
        <source>%1 changes wait for Google</source>
        <translation>%1 modifications en attente de Google</translation>
    </message>
    <message>
        <source>1 change waits for Google</source>
        <translation>1 modification en attente de Google</translation>
    </message>
    <message>
        <source>Loading history...</source>
        <translation>Chargement de l’historique…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Échec de la synchronisation</translation>
    </message>
    <message>
        <source>Tap to dismiss</source>
        <translation>Touchez pour fermer</translation>
    </message>
    <message>
        <source>Your changes are kept on this computer and go to Google when it can be reached.</source>
        <translation>Vos modifications sont conservées sur cet ordinateur et envoyées à Google dès qu’il est joignable.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsModel</name>
    <message>
        <source>Couldn’t read settings from Google. The account may need to grant Orvu permission again.</source>
        <translation>Impossible de lire les paramètres depuis Google. Le compte doit peut-être de nouveau autoriser Orvu.</translation>
    </message>
    <message>
        <source>Google Calendar is set to %1; this computer is on %2. Orvu follows this computer.</source>
        <translation>Google Calendar est réglé sur %1 ; cet ordinateur est sur %2. Orvu suit cet ordinateur.</translation>
    </message>
    <message>
        <source>Your calendars could not be read just now. Orvu will try again.</source>
        <translation>Impossible de lire vos calendriers pour le moment. Orvu réessaiera.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsTab</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>12-hour (AM/PM)</source>
        <translation>12 heures (AM/PM)</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 jours</translation>
    </message>
    <message>
        <source>5 days (Mon–Fri)</source>
        <translation>5 jours (lun.–ven.)</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>Add Google Meet to new events</source>
        <translation>Ajouter Google Meet aux nouveaux événements</translation>
    </message>
    <message>
        <source>Calendar Defaults</source>
        <translation>Réglages par défaut du calendrier</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>Vue du calendrier</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendriers</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Default event duration</source>
        <translation>Durée par défaut des événements</translation>
    </message>
    <message>
        <source>Dim past events</source>
        <translation>Estomper les événements passés</translation>
    </message>
    <message>
        <source>Events you declined stay in the grid, dimmed and struck through.</source>
        <translation>Les événements que vous avez refusés restent dans la grille, estompés et barrés.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtre :</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Hours shown at a time</source>
        <translation>Heures affichées à la fois</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import settings from Google</source>
        <translation>Importer les paramètres depuis Google</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Invitations &amp; Declined</source>
        <translation>Invitations et refus</translation>
    </message>
    <message>
        <source>Keep timeline position when navigating</source>
        <translation>Conserver la position de la chronologie lors de la navigation</translation>
    </message>
    <message>
        <source>Manual zoom</source>
        <translation>Zoom manuel</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>New events created in</source>
        <translation>Nouveaux événements créés dans</translation>
    </message>
    <message>
        <source>No calendars synced yet</source>
        <translation>Aucun calendrier synchronisé pour l’instant</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>Aucun calendrier modifiable</translation>
    </message>
    <message>
        <source>Pinching the calendar switches back to manual zoom.</source>
        <translation>Pincer le calendrier rétablit le zoom manuel.</translation>
    </message>
    <message>
        <source>Set calendar defaults, tune the calendar view, and choose where each calendar is used.</source>
        <translation>Définissez les réglages par défaut du calendrier, ajustez la vue du calendrier et choisissez où chaque calendrier est utilisé.</translation>
    </message>
    <message>
        <source>Show declined events</source>
        <translation>Afficher les événements refusés</translation>
    </message>
    <message>
        <source>Show invitations awaiting a reply</source>
        <translation>Afficher les invitations en attente de réponse</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Afficher les numéros de semaine</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>Fuseaux horaires</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>La semaine commence le</translation>
    </message>
    <message>
        <source>Week view days</source>
        <translation>Jours de la vue semaine</translation>
    </message>
</context>
<context>
    <name>orvu::ContactSourceBadge</name>
    <message>
        <source>Contacts on this computer</source>
        <translation>Contacts sur cet ordinateur</translation>
    </message>
    <message>
        <source>Google Contacts</source>
        <translation>Contacts Google</translation>
    </message>
</context>
<context>
    <name>orvu::CustomTimedAlertDialog</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Choisissez n’importe quel moment jusqu’à quatre semaines avant l’événement.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Alerte personnalisée</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
</context>
<context>
    <name>orvu::DataAndSyncSections</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard the sync cursors and fetch every calendar from Google again. Your local events stay in place.</source>
        <translation>Abandonner les curseurs de synchronisation et récupérer à nouveau tous les calendriers depuis Google. Vos événements locaux restent en place.</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Chaque minute</numerusform>
            <numerusform>Toutes les %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetch the latest calendar and event changes.</source>
        <translation>Récupérer les dernières modifications des calendriers et des événements.</translation>
    </message>
    <message>
        <source>Force Resync All Calendars</source>
        <translation>Forcer la resynchronisation de tous les calendriers</translation>
    </message>
    <message>
        <source>Last action completed</source>
        <translation>Dernière action terminée</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Dernière synchronisation réussie</translation>
    </message>
    <message>
        <source>Live updates with a 30-minute fallback</source>
        <translation>Mises à jour en direct avec repli toutes les 30 minutes</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Pas encore synchronisé</translation>
    </message>
    <message>
        <source>Only the local copy of your events will be removed. Nothing will be deleted from Google Calendar. Your accounts, preferences, and declined invitations will remain. Orvu will then run a full sync and reschedule upcoming alerts.</source>
        <translation>Seule la copie locale de vos événements sera supprimée. Rien ne sera supprimé de Google Calendar. Vos comptes, préférences et invitations refusées seront conservés. Orvu effectuera ensuite une synchronisation complète et reprogrammera les alertes à venir.</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Orvu will refresh the recent and upcoming events for calendars active in Orvu.</source>
        <translation>Orvu actualisera les événements récents et à venir des calendriers actifs dans Orvu.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Rebuild Cache</source>
        <translation>Reconstruire le cache</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache</source>
        <translation>Reconstruire le cache local du calendrier</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache?</source>
        <translation>Reconstruire le cache local du calendrier ?</translation>
    </message>
    <message>
        <source>Rebuilding Cache…</source>
        <translation>Reconstruction du cache…</translation>
    </message>
    <message>
        <source>Rebuilding…</source>
        <translation>Reconstruction…</translation>
    </message>
    <message>
        <source>Rebuild…</source>
        <translation>Reconstruire…</translation>
    </message>
    <message>
        <source>Refresh recent and upcoming events for calendars active in Orvu.</source>
        <translation>Actualiser les événements récents et à venir des calendriers actifs dans Orvu.</translation>
    </message>
    <message>
        <source>Reload Event History</source>
        <translation>Recharger l’historique des événements</translation>
    </message>
    <message>
        <source>Reload Event History?</source>
        <translation>Recharger l’historique des événements ?</translation>
    </message>
    <message>
        <source>Reload History</source>
        <translation>Recharger l’historique</translation>
    </message>
    <message>
        <source>Reloading History…</source>
        <translation>Rechargement de l’historique…</translation>
    </message>
    <message>
        <source>Reloading…</source>
        <translation>Rechargement…</translation>
    </message>
    <message>
        <source>Reload…</source>
        <translation>Recharger…</translation>
    </message>
    <message>
        <source>Replace the local event copy and then perform a full sync.</source>
        <translation>Remplacer la copie locale des événements puis effectuer une synchronisation complète.</translation>
    </message>
    <message>
        <source>Resyncing All Calendars…</source>
        <translation>Resynchronisation de tous les calendriers…</translation>
    </message>
    <message>
        <source>Resyncing…</source>
        <translation>Resynchronisation…</translation>
    </message>
    <message>
        <source>Resync…</source>
        <translation>Resynchroniser…</translation>
    </message>
    <message>
        <source>See what the sync knows about each calendar, and copy a report for support.</source>
        <translation>Voir ce que la synchronisation sait de chaque calendrier et copier un rapport pour l’assistance.</translation>
    </message>
    <message>
        <source>Settings Sync</source>
        <translation>Synchronisation des paramètres</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Diagnostic de synchronisation</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Sync interval</source>
        <translation>Intervalle de synchronisation</translation>
    </message>
    <message>
        <source>Sync needs attention</source>
        <translation>La synchronisation requiert votre attention</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Update mode</source>
        <translation>Mode de mise à jour</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Traitement…</translation>
    </message>
</context>
<context>
    <name>orvu::DataMaintenanceController</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>Une autre opération sur les données est déjà en cours.</translation>
    </message>
    <message>
        <source>Calendar data is still getting ready.</source>
        <translation>Les données du calendrier sont encore en préparation.</translation>
    </message>
    <message>
        <source>Connect a calendar account to use data operations.</source>
        <translation>Connectez un compte de calendrier pour utiliser les opérations sur les données.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Connectez-vous à Internet et réessayez.</translation>
    </message>
    <message>
        <source>Data operations are not available in demo mode.</source>
        <translation>Les opérations sur les données ne sont pas disponibles en mode démo.</translation>
    </message>
    <message>
        <source>Finish onboarding before using data operations.</source>
        <translation>Terminez la configuration initiale avant d’utiliser les opérations sur les données.</translation>
    </message>
    <message>
        <source>The data operation did not finish.</source>
        <translation>L’opération sur les données ne s’est pas terminée.</translation>
    </message>
</context>
<context>
    <name>orvu::DateStepControls</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
</context>
<context>
    <name>orvu::DayView</name>
    <message>
        <source>W%1</source>
        <translation>S%1</translation>
    </message>
</context>
<context>
    <name>orvu::DeveloperMenuController</name>
    <message>
        <source>Diagnostics disabled</source>
        <translation>Diagnostic désactivé</translation>
    </message>
    <message>
        <source>Diagnostics test crash starting</source>
        <translation>Démarrage du test de plantage (diagnostic)</translation>
    </message>
    <message>
        <source>Diagnostics test hang completed; check %1</source>
        <translation>Test de blocage (diagnostic) terminé ; vérifiez %1</translation>
    </message>
    <message>
        <source>Diagnostics test hang starting</source>
        <translation>Démarrage du test de blocage (diagnostic)</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAlertsSection</name>
    <message>
        <source>Add alert</source>
        <translation>Ajouter une alerte</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>Custom alerts replace the calendar default with the current default alerts plus your additions.</source>
        <translation>Les alertes personnalisées remplacent celles par défaut du calendrier par les alertes par défaut actuelles, plus vos ajouts.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnalisé…</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Retirer l’alerte</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Utiliser la valeur par défaut du calendrier</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAutoDeclineSection</name>
    <message>
        <source>Automatically decline meetings</source>
        <translation>Refuser automatiquement les réunions</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Message de refus</translation>
    </message>
    <message>
        <source>Do Not Disturb in Google Chat</source>
        <translation>Ne pas déranger dans Google Chat</translation>
    </message>
    <message>
        <source>New and existing meetings</source>
        <translation>Réunions nouvelles et existantes</translation>
    </message>
    <message>
        <source>Only new meetings</source>
        <translation>Nouvelles réunions uniquement</translation>
    </message>
</context>
<context>
    <name>orvu::EditorCustomAlert</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Choisissez n’importe quel moment jusqu’à quatre semaines avant l’événement.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Alerte personnalisée</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
</context>
<context>
    <name>orvu::EditorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Ajouter une description</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Modifier la description</translation>
    </message>
</context>
<context>
    <name>orvu::EditorGuestPermissionsSection</name>
    <message>
        <source>Edit guest permissions</source>
        <translation>Modifier les autorisations des invités</translation>
    </message>
    <message>
        <source>Guest permissions</source>
        <translation>Autorisations des invités</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Inviter d’autres personnes</translation>
    </message>
    <message>
        <source>Invite others · See guest list</source>
        <translation>Inviter d’autres personnes · Voir la liste des invités</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Modifier l’événement</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Voir la liste des invités</translation>
    </message>
</context>
<context>
    <name>orvu::EditorLocationSection</name>
    <message>
        <source>Add location</source>
        <translation>Ajouter un lieu</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
</context>
<context>
    <name>orvu::EditorPeopleSection</name>
    <message>
        <source>Add people or a room</source>
        <translation>Ajouter des personnes ou une salle</translation>
    </message>
    <message>
        <source>Find a time</source>
        <translation>Trouver un créneau</translation>
    </message>
    <message>
        <source>Mark as optional</source>
        <translation>Marquer comme facultatif</translation>
    </message>
    <message>
        <source>Optional attendee</source>
        <translation>Participant facultatif</translation>
    </message>
    <message>
        <source>Participants &amp; Rooms</source>
        <translation>Participants et salles</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Salles</translation>
    </message>
</context>
<context>
    <name>orvu::EditorRepeatSection</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n occurrence</numerusform>
            <numerusform>%n occurrences</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Après…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>La règle personnalisée de Google est conservée</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisé…</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Tous les mois</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Tous les ans</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>À la date</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Répéter le</translation>
    </message>
</context>
<context>
    <name>orvu::EditorStatusSection</name>
    <message>
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Visibilité par défaut</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilité</translation>
    </message>
</context>
<context>
    <name>orvu::EditorVideoSection</name>
    <message>
        <source>Add video conferencing</source>
        <translation>Ajouter une visioconférence</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Connecter Microsoft (travail/école)</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft for %1 to auto-create and sync Teams meetings.</source>
        <translation>Connectez Microsoft (travail/école) pour %1 afin de créer et synchroniser automatiquement les réunions Teams.</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Connecter Zoom</translation>
    </message>
    <message>
        <source>Connect Zoom for %1 to auto-create and sync Zoom meetings.</source>
        <translation>Connectez Zoom pour %1 afin de créer et synchroniser automatiquement les réunions Zoom.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Meeting link</source>
        <translation>Lien de la réunion</translation>
    </message>
</context>
<context>
    <name>orvu::EditorWorkingLocationSection</name>
    <message>
        <source>Choose a location</source>
        <translation>Choisir un lieu</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Nom du lieu</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Nom du bureau (facultatif)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
</context>
<context>
    <name>orvu::EventConfirmationDialogs</name>
    <message>
        <source>All events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Don&apos;t notify</source>
        <translation>Ne pas notifier</translation>
    </message>
    <message>
        <source>Notify attendees about the time change?</source>
        <translation>Informer les participants du changement d’horaire ?</translation>
    </message>
    <message>
        <source>Notify attendees about this change?</source>
        <translation>Informer les participants de cette modification ?</translation>
    </message>
    <message>
        <source>Notify attendees about this deletion?</source>
        <translation>Informer les participants de cette suppression ?</translation>
    </message>
    <message>
        <source>Send + message…</source>
        <translation>Envoyer + message…</translation>
    </message>
    <message>
        <source>Send notifications</source>
        <translation>Envoyer des notifications</translation>
    </message>
    <message>
        <source>This and future events</source>
        <translation>Cet événement et les suivants</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Cet événement uniquement</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Ceci est un événement récurrent</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionContentView</name>
    <message>
        <source>Event description</source>
        <translation>Description de l’événement</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Afficher moins</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Afficher plus</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionTLDRSection</name>
    <message>
        <source>Summarizing event description</source>
        <translation>Résumé de la description de l’événement</translation>
    </message>
    <message>
        <source>TL;DR</source>
        <translation>En bref</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailConferenceSection</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Rejoindre l’appel %1</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ID de réunion</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Code secret</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailContentColumn</name>
    <message>
        <source>Also on %1</source>
        <translation>Aussi dans %1</translation>
    </message>
    <message>
        <source>Blocked on %1</source>
        <translation>Bloqué dans %1</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Créé par %1</translation>
    </message>
    <message>
        <source>Declines existing and new conflicts</source>
        <translation>Refuse les conflits existants et nouveaux</translation>
    </message>
    <message>
        <source>Declines new conflicts</source>
        <translation>Refuse les nouveaux conflits</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>Doesn’t decline conflicts</source>
        <translation>Ne refuse pas les conflits</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Temps de concentration</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Depuis Gmail</translation>
    </message>
    <message>
        <source>Open in Gmail</source>
        <translation>Ouvrir dans Gmail</translation>
    </message>
    <message>
        <source>Open source</source>
        <translation>Ouvrir la source</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Absent du bureau</translation>
    </message>
    <message>
        <source>Recurring event</source>
        <translation>Événement récurrent</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Lieu de travail</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailFooter</name>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailGuestsSection</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 de plus</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Afficher moins</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailPopover</name>
    <message>
        <source>All events in the series</source>
        <translation>Tous les événements de la série</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Répondre à l’événement récurrent</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Cet événement uniquement</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponsePill</name>
    <message>
        <source>Respond %1 to event invitation</source>
        <translation>Répondre « %1 » à l’invitation</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponseRow</name>
    <message>
        <source>Going?</source>
        <translation>Participer ?</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSheet</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add a date</source>
        <translation>Ajouter une date</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Ajouter une heure</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>All events in the series</source>
        <translation>Tous les événements de la série</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Appliquer vos modifications à cette occurrence seulement, ou à tous les événements de la série ? La série garde son jour ; seules l’heure et la durée modifiées sont reportées.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Connecter Google Calendar</translation>
    </message>
    <message>
        <source>Connect a Google account to add events</source>
        <translation>Connectez un compte Google pour ajouter des événements</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Impossible de mettre à jour la série</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Visibilité par défaut</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Modifier l’événement</translation>
    </message>
    <message>
        <source>Edit calendar and event options</source>
        <translation>Modifier les options du calendrier et de l’événement</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Modifier la date et l’heure</translation>
    </message>
    <message>
        <source>End time zone</source>
        <translation>Fuseau horaire de fin</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Temps de concentration</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Depuis Gmail</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks n’enregistre que la date. Donnez une heure à la tâche dans Orvu depuis sa pastille dans la grille.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Plus d’options</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>No task lists yet</source>
        <translation>Aucune liste de tâches pour l’instant</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Absent du bureau</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Repeat and Ends changes belong to the whole series. Choose All events in the series, or cancel and undo the recurrence change.</source>
        <translation>Les modifications de Répéter et de Fin concernent toute la série. Choisissez Tous les événements de la série, ou annulez et défaites la modification de récurrence.</translation>
    </message>
    <message>
        <source>Requires a Google Workspace account</source>
        <translation>Nécessite un compte Google Workspace</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Start time zone</source>
        <translation>Fuseau horaire de début</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Cet événement uniquement</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Ceci est un événement récurrent</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Lieu de travail</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Lieu de travail</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputChips</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputField</name>
    <message>
        <source>Add title</source>
        <translation>Ajouter un titre</translation>
    </message>
    <message>
        <source>Add title or describe event</source>
        <translation>Ajoutez un titre ou décrivez l’événement</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputHint</name>
    <message>
        <source>Filled %1</source>
        <translation>Renseigné : %1</translation>
    </message>
    <message>
        <source>Filled event details from description. Undo available.</source>
        <translation>Détails de l’événement renseignés d’après la description. Annulation possible.</translation>
    </message>
    <message>
        <source>Filling %1…</source>
        <translation>Renseignement : %1…</translation>
    </message>
    <message>
        <source>Press Return to fill details</source>
        <translation>Appuyez sur Entrée pour renseigner les détails</translation>
    </message>
    <message>
        <source>Press Return to fill event details from the title</source>
        <translation>Appuyez sur Entrée pour renseigner les détails de l’événement à partir du titre</translation>
    </message>
    <message>
        <source>Restores the values from before the description was applied</source>
        <translation>Rétablit les valeurs d’avant l’application de la description</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>calendrier</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>date et heure</translation>
    </message>
    <message>
        <source>guests</source>
        <translation>invités</translation>
    </message>
    <message>
        <source>location</source>
        <translation>lieu</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>appel vidéo</translation>
    </message>
</context>
<context>
    <name>orvu::EventLocationMapPreview</name>
    <message>
        <source>Open %1 on the map</source>
        <translation>Ouvrir %1 sur la carte</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneField</name>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneListModel</name>
    <message>
        <source>All time zones</source>
        <translation>Tous les fuseaux horaires</translation>
    </message>
    <message>
        <source>No matching time zones</source>
        <translation>Aucun fuseau horaire correspondant</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Suggérés</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZonePicker</name>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Search city or time zone</source>
        <translation>Rechercher une ville ou un fuseau horaire</translation>
    </message>
    <message>
        <source>Use separate end time zone…</source>
        <translation>Utiliser un fuseau horaire de fin distinct…</translation>
    </message>
</context>
<context>
    <name>orvu::FocusDragHint</name>
    <message>
        <source>Drag across days to plan Focus</source>
        <translation>Faites glisser sur plusieurs jours pour planifier la concentration</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanForm</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Discussion : Ne pas déranger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>New Focus blocks</source>
        <translation>Nouveaux blocs de concentration</translation>
    </message>
    <message>
        <source>No free time in this range</source>
        <translation>Aucun temps libre dans cette période</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Démarrer le pomodoro automatiquement</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanHost</name>
    <message>
        <source>Stop planning Focus time</source>
        <translation>Arrêter de planifier du temps de concentration</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportContent</name>
    <message>
        <source>By calendar</source>
        <translation>Par calendrier</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportModel</name>
    <message>
        <source>%1 of break</source>
        <translation>%1 de pause</translation>
    </message>
    <message>
        <source>%1 of focus</source>
        <translation>%1 de concentration</translation>
    </message>
    <message>
        <source>%1% above your 7-day average</source>
        <translation>%1 % au-dessus de votre moyenne sur 7 jours</translation>
    </message>
    <message>
        <source>%1% below your 7-day average</source>
        <translation>%1 % en dessous de votre moyenne sur 7 jours</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pauses</translation>
    </message>
    <message>
        <source>Came back %1×</source>
        <translation>Revenu %1×</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Moyenne quotidienne</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Interruptions</translation>
    </message>
    <message>
        <source>No 7-day average yet</source>
        <translation>Pas encore de moyenne sur 7 jours</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>Aucun calendrier</translation>
    </message>
    <message>
        <source>Same as your 7-day average</source>
        <translation>Identique à votre moyenne sur 7 jours</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Sessions from this computer.</source>
        <translation>Sessions de cet ordinateur.</translation>
    </message>
    <message>
        <source>Sessions from your devices.</source>
        <translation>Sessions de vos appareils.</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>Tâches terminées</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Concentration totale</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportView</name>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSettingsTab</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>A hook is not yours or is writable by others</source>
        <translation>Un script ne vous appartient pas ou est modifiable par d’autres</translation>
    </message>
    <message>
        <source>Blocked categories</source>
        <translation>Catégories bloquées</translation>
    </message>
    <message>
        <source>Choose how long a Focus session and its break last.</source>
        <translation>Choisissez la durée d’une session de concentration et de sa pause.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Effacer l’historique…</translation>
    </message>
    <message>
        <source>Clear focus history</source>
        <translation>Effacer l’historique de concentration</translation>
    </message>
    <message>
        <source>Clear your Focus history?</source>
        <translation>Effacer votre historique de concentration ?</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n sessions.</source>
        <translation>
            <numerusform>%n session effacée.</numerusform>
            <numerusform>%n sessions effacées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t Clear Focus History</source>
        <translation>Impossible d’effacer l’historique de concentration</translation>
    </message>
    <message>
        <source>Couldn’t Open the Hooks Folder</source>
        <translation>Impossible d’ouvrir le dossier des scripts</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Objectif quotidien</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Focus Sync</source>
        <translation>Synchronisation de la concentration</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Hooks found</source>
        <translation>Scripts trouvés</translation>
    </message>
    <message>
        <source>Hooks missing</source>
        <translation>Scripts manquants</translation>
    </message>
    <message>
        <source>How to make the two hooks</source>
        <translation>Comment créer les deux scripts</translation>
    </message>
    <message>
        <source>Instead of “~15 min”.</source>
        <translation>Au lieu de « ~15 min ».</translation>
    </message>
    <message>
        <source>Keeps your Focus sessions alike on your computers through a folder your sync program shares between them.</source>
        <translation>Garde vos sessions de concentration identiques sur vos ordinateurs grâce à un dossier que votre programme de synchronisation partage entre eux.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Leave…</source>
        <translation>Quitter…</translation>
    </message>
    <message>
        <source>Minutes of focus and break. You can change it while the timer is not running.</source>
        <translation>Minutes de concentration et de pause. Vous pouvez la modifier tant que le minuteur ne tourne pas.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On, through “%1”</source>
        <translation>Activé, via « %1 »</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Ouvrir le dossier des scripts</translation>
    </message>
    <message>
        <source>Orvu couldn’t make the folder for its hooks.</source>
        <translation>Orvu n’a pas pu créer le dossier de ses scripts.</translation>
    </message>
    <message>
        <source>Pausing Orvu completes the Raycast session; resuming starts a new one.</source>
        <translation>Mettre Orvu en pause termine la session Raycast ; la reprise en démarre une nouvelle.</translation>
    </message>
    <message>
        <source>Raycast</source>
        <translation>Raycast</translation>
    </message>
    <message>
        <source>Raycast categories to block, separated by commas. Leave empty to use your Raycast Focus settings.</source>
        <translation>Catégories Raycast à bloquer, séparées par des virgules. Laissez vide pour utiliser vos réglages Raycast Focus.</translation>
    </message>
    <message>
        <source>Removes the Focus sessions from the Focus Report and the widgets on all your devices.</source>
        <translation>Supprime les sessions de concentration du rapport de concentration et des widgets sur tous vos appareils.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Rythme</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Configurer…</translation>
    </message>
    <message>
        <source>Show exact time</source>
        <translation>Afficher l’heure exacte</translation>
    </message>
    <message>
        <source>Start Raycast Focus with Orvu Focus</source>
        <translation>Démarrer Raycast Focus avec la concentration Orvu</translation>
    </message>
    <message>
        <source>Stop syncing Focus sessions?</source>
        <translation>Arrêter de synchroniser les sessions de concentration ?</translation>
    </message>
    <message>
        <source>Sync between computers</source>
        <translation>Synchronisation entre ordinateurs</translation>
    </message>
    <message>
        <source>Sync unavailable</source>
        <translation>Synchronisation indisponible</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>System Focus</source>
        <translation>Concentration du système</translation>
    </message>
    <message>
        <source>The Focus time you aim for each day. The Focus widget shows your progress.</source>
        <translation>Le temps de concentration visé chaque jour. Le widget Concentration affiche votre progression.</translation>
    </message>
    <message>
        <source>The sync in “%1” was started again on another computer. Leave, then join with its new setup code.</source>
        <translation>La synchronisation dans « %1 » a été relancée sur un autre ordinateur. Quittez-la, puis rejoignez-la avec son nouveau code de configuration.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>This computer forgets the folder’s key. The folder and your other computers keep their sessions; you can join again with the setup code.</source>
        <translation>Cet ordinateur oublie la clé du dossier. Le dossier et vos autres ordinateurs conservent leurs sessions ; vous pourrez rejoindre à nouveau avec le code de configuration.</translation>
    </message>
    <message>
        <source>This computer has no key for “%1”. Leave, then join with the setup code.</source>
        <translation>Cet ordinateur n’a pas de clé pour « %1 ». Quittez, puis rejoignez avec le code de configuration.</translation>
    </message>
    <message>
        <source>Through “%1”</source>
        <translation>Via « %1 »</translation>
    </message>
    <message>
        <source>Turn on a Focus mode during Focus sessions</source>
        <translation>Activer un mode Concentration pendant les sessions de concentration</translation>
    </message>
    <message>
        <source>Waiting for “%1” to arrive from your sync program</source>
        <translation>En attente de l’arrivée de « %1 » depuis votre programme de synchronisation</translation>
    </message>
    <message>
        <source>social, gaming</source>
        <translation>réseaux sociaux, jeux</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSyncSetupDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>Choose a folder your sync program keeps alike on all your computers. Orvu keeps its Focus sessions there, encrypted with a key only your computers know.</source>
        <translation>Choisissez un dossier que votre programme de synchronisation maintient identique sur tous vos ordinateurs. Orvu y conserve ses sessions de concentration, chiffrées avec une clé que seuls vos ordinateurs connaissent.</translation>
    </message>
    <message>
        <source>Choose the Synced Folder</source>
        <translation>Choisir le dossier synchronisé</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Dossier : %1</translation>
    </message>
    <message>
        <source>Join the Focus sync of another computer</source>
        <translation>Rejoindre la synchronisation de la concentration d’un autre ordinateur</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Aucun dossier choisi</translation>
    </message>
    <message>
        <source>Orvu couldn’t keep the key in the keyring. Unlock the keyring and try again.</source>
        <translation>Orvu n’a pas pu conserver la clé dans le trousseau. Déverrouillez le trousseau et réessayez.</translation>
    </message>
    <message>
        <source>Orvu couldn’t set up Focus sync in this folder. Check that the folder can be written and that the keyring is unlocked, then try again.</source>
        <translation>Orvu n’a pas pu configurer la synchronisation de la concentration dans ce dossier. Vérifiez que le dossier est accessible en écriture et que le trousseau est déverrouillé, puis réessayez.</translation>
    </message>
    <message>
        <source>Set Up Focus Sync</source>
        <translation>Configurer la synchronisation de la concentration</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>Code de configuration</translation>
    </message>
    <message>
        <source>Start a new Focus sync in this folder</source>
        <translation>Démarrer une nouvelle synchronisation de la concentration dans ce dossier</translation>
    </message>
    <message>
        <source>Start over in this folder</source>
        <translation>Recommencer dans ce dossier</translation>
    </message>
    <message>
        <source>Sync Focus sessions through a folder</source>
        <translation>Synchroniser les sessions de concentration via un dossier</translation>
    </message>
    <message>
        <source>This folder already holds a Focus sync: starting over resets it on every computer.</source>
        <translation>Ce dossier contient déjà une synchronisation de la concentration : recommencer la réinitialise sur tous les ordinateurs.</translation>
    </message>
    <message>
        <source>This folder holds no Focus sync yet. Start one on another computer, or wait until your sync program has brought the folder here.</source>
        <translation>Ce dossier ne contient pas encore de synchronisation de la concentration. Démarrez-en une sur un autre ordinateur, ou attendez que votre programme de synchronisation ait amené le dossier ici.</translation>
    </message>
    <message>
        <source>This setup code doesn’t fit the Focus sync in this folder. Check the code and try again.</source>
        <translation>Ce code de configuration ne correspond pas à la synchronisation de la concentration de ce dossier. Vérifiez le code et réessayez.</translation>
    </message>
    <message>
        <source>Type this code on each of your other computers to join. It is shown only now: copy it or write it down before you close this window. A lost code cannot be recovered; the sync is then started again.</source>
        <translation>Saisissez ce code sur chacun de vos autres ordinateurs pour les faire rejoindre. Il n’est affiché que maintenant : copiez-le ou notez-le avant de fermer cette fenêtre. Un code perdu ne peut pas être récupéré ; la synchronisation est alors relancée.</translation>
    </message>
    <message>
        <source>Your setup code</source>
        <translation>Votre code de configuration</translation>
    </message>
</context>
<context>
    <name>orvu::GeneralSettingsTab</name>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Quelques compteurs anonymes (ni IP, ni compte, ni données de calendrier). Désactivé par défaut.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Apply app theme to widgets</source>
        <translation>Appliquer le thème de l’application aux widgets</translation>
    </message>
    <message>
        <source>Choose how Orvu looks and appears in the tray and on its app icon.</source>
        <translation>Choisissez l’apparence d’Orvu et son affichage dans la zone de notification et sur son icône.</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Rapports de plantage et de blocage sans votre compte, le nom de l’appareil ni vos données de calendrier. Désactivé par défaut.</translation>
    </message>
    <message>
        <source>Customize Right Sidebar</source>
        <translation>Personnaliser la barre latérale droite</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>Personnaliser…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Guest suggestions and avatars always use your Google contacts. Turn this off to keep Orvu out of the system address book.</source>
        <translation>Les suggestions d’invités et les avatars utilisent toujours vos contacts Google. Désactivez cette option pour tenir Orvu à l’écart du carnet d’adresses du système.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>If both the date and countdown are off, Orvu is hidden from the tray.</source>
        <translation>Si la date et le compte à rebours sont tous deux désactivés, Orvu est masqué de la zone de notification.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Nerd Fonts</source>
        <translation>Nerd Fonts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Orvu couldn’t change its login entry. Nothing was changed.</source>
        <translation>Orvu n’a pas pu modifier son entrée de démarrage. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Orvu keeps this icon current, also while it’s closed.</source>
        <translation>Orvu tient cette icône à jour, même lorsqu’il est fermé.</translation>
    </message>
    <message>
        <source>Orvu shows this icon while it’s open. While Orvu is closed, your desktop shows the Modern icon.</source>
        <translation>Orvu affiche cette icône lorsqu’il est ouvert. Lorsqu’Orvu est fermé, votre bureau affiche l’icône Moderne.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Reminders arrive while no Orvu window is open.</source>
        <translation>Les rappels arrivent même quand aucune fenêtre d’Orvu n’est ouverte.</translation>
    </message>
    <message>
        <source>Restart Orvu to apply the language change.</source>
        <translation>Redémarrez Orvu pour appliquer le changement de langue.</translation>
    </message>
    <message>
        <source>Right Sidebar</source>
        <translation>Barre latérale droite</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Lancer en arrière-plan à la connexion</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Envoyer les rapports de plantage</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Partager des statistiques d’utilisation anonymes</translation>
    </message>
    <message>
        <source>Show Orvu in the tray</source>
        <translation>Afficher Orvu dans la zone de notification</translation>
    </message>
    <message>
        <source>Show countdown to next event</source>
        <translation>Afficher le compte à rebours jusqu’au prochain événement</translation>
    </message>
    <message>
        <source>Show day and date</source>
        <translation>Afficher le jour et la date</translation>
    </message>
    <message>
        <source>Show event title with countdown</source>
        <translation>Afficher le titre de l’événement avec le compte à rebours</translation>
    </message>
    <message>
        <source>Show today’s date on the app icon</source>
        <translation>Afficher la date du jour sur l’icône</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Tray and App Icon</source>
        <translation>Zone de notification et icône</translation>
    </message>
    <message>
        <source>Typography &amp; Language</source>
        <translation>Typographie et langue</translation>
    </message>
    <message>
        <source>Use contacts from this computer</source>
        <translation>Utiliser les contacts de cet ordinateur</translation>
    </message>
    <message>
        <source>Use live calendar updates</source>
        <translation>Utiliser les mises à jour du calendrier en direct</translation>
    </message>
    <message>
        <source>When off, widgets follow the system appearance. Desktop tint always uses system colors for readability.</source>
        <translation>Si désactivé, les widgets suivent l’apparence du système. La teinte du bureau utilise toujours les couleurs du système pour la lisibilité.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
</context>
<context>
    <name>orvu::GoToDatePanel</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
</context>
<context>
    <name>orvu::GoogleClientForm</name>
    <message>
        <source>A client ID ends in “.apps.googleusercontent.com”.</source>
        <translation>Un identifiant client se termine par « .apps.googleusercontent.com ».</translation>
    </message>
    <message>
        <source>A client secret is 16 to 128 letters, digits, “-” and “_”.</source>
        <translation>Un secret client compte de 16 à 128 lettres, chiffres, « - » et « _ ».</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Identifiant client</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>Secret client</translation>
    </message>
    <message>
        <source>Enter the client ID and secret as Google’s cloud console shows them.</source>
        <translation>Saisissez l’identifiant et le secret client tels que la console cloud de Google les affiche.</translation>
    </message>
    <message>
        <source>Orvu couldn’t read the client settings you already have, so it changed nothing.</source>
        <translation>Orvu n’a pas pu lire vos paramètres client existants ; rien n’a donc été modifié.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the client. Nothing was changed.</source>
        <translation>Orvu n’a pas pu enregistrer le client. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Orvu saved the client but couldn’t read it back.</source>
        <translation>Orvu a enregistré le client mais n’a pas pu le relire.</translation>
    </message>
    <message>
        <source>This copy of Orvu comes without a Google client for signing in. You can use one of your own: create an OAuth client of the type “Desktop app” in Google’s cloud console and enter its client ID and secret here. Orvu keeps them in your own settings, readable only by you.</source>
        <translation>Cette copie d’Orvu est fournie sans client Google pour la connexion. Vous pouvez utiliser le vôtre : créez un client OAuth de type « Application de bureau » dans la console cloud de Google et saisissez ici son identifiant et son secret client. Orvu les conserve dans vos propres paramètres, lisibles par vous seul.</translation>
    </message>
    <message>
        <source>Use This Client</source>
        <translation>Utiliser ce client</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImport</name>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 et %Ln autre</numerusform>
            <numerusform>%1 et %Ln autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries cancel occurrences of repeating events that this import does not hold; nothing was added for them.</source>
        <translation>
            <numerusform>%Ln entrée annule des occurrences d’événements récurrents absents de cette importation ; rien n’a été ajouté pour elle.</numerusform>
            <numerusform>%Ln entrées annulent des occurrences d’événements récurrents absents de cette importation ; rien n’a été ajouté pour elles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries change occurrences of repeating events that this import does not hold; they were added as events of their own.</source>
        <translation>
            <numerusform>%Ln entrée modifie des occurrences d’événements récurrents absents de cette importation ; elle a été ajoutée comme événement distinct.</numerusform>
            <numerusform>%Ln entrées modifient des occurrences d’événements récurrents absents de cette importation ; elles ont été ajoutées comme événements distincts.</numerusform>
        </translation>
    </message>
    <message>
        <source>A file ends in the middle of an entry, which was not imported.</source>
        <translation>Un fichier se termine au milieu d’une entrée, qui n’a pas été importée.</translation>
    </message>
    <message>
        <source>A file that could not be read was not imported.</source>
        <translation>Un fichier illisible n’a pas été importé.</translation>
    </message>
    <message>
        <source>A file with an entry larger than 1 MB was not imported.</source>
        <translation>Un fichier contenant une entrée de plus de 1 Mo n’a pas été importé.</translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2 before the import stopped.</source>
        <translation>
            <numerusform>%L1 événement sur %Ln ajouté à %2 avant l’arrêt de l’importation.</numerusform>
            <numerusform>%L1 événements sur %Ln ajoutés à %2 avant l’arrêt de l’importation.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2; the import was cancelled.</source>
        <translation>
            <numerusform>%L1 événement sur %Ln ajouté à %2 ; l’importation a été annulée.</numerusform>
            <numerusform>%L1 événements sur %Ln ajoutés à %2 ; l’importation a été annulée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln events to %1.</source>
        <translation>
            <numerusform>%Ln événement ajouté à %1.</numerusform>
            <numerusform>%Ln événements ajoutés à %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Fichiers de calendrier (*.ics)</translation>
    </message>
    <message>
        <source>Choose a calendar that Orvu can edit.</source>
        <translation>Choisissez un calendrier qu’Orvu peut modifier.</translation>
    </message>
    <message>
        <source>Connect or enable a calendar that Orvu can edit, then try again.</source>
        <translation>Connectez ou activez un calendrier qu’Orvu peut modifier, puis réessayez.</translation>
    </message>
    <message>
        <source>Couldn’t import .ics</source>
        <translation>Impossible d’importer le fichier .ics</translation>
    </message>
    <message>
        <source>Events marked as cancelled were not imported.</source>
        <translation>Les événements marqués comme annulés n’ont pas été importés.</translation>
    </message>
    <message>
        <source>Import .ics File</source>
        <translation>Importer un fichier .ics</translation>
    </message>
    <message>
        <source>Imported .ics</source>
        <translation>Fichier .ics importé</translation>
    </message>
    <message>
        <source>One entry cancels an occurrence of a repeating event that this import does not hold; nothing was added for it.</source>
        <translation>Une entrée annule une occurrence d’un événement récurrent absent de cette importation ; rien n’a été ajouté pour elle.</translation>
    </message>
    <message>
        <source>One entry changes an occurrence of a repeating event that this import does not hold; it was added as an event of its own.</source>
        <translation>Une entrée modifie une occurrence d’un événement récurrent absent de cette importation ; elle a été ajoutée comme événement distinct.</translation>
    </message>
    <message>
        <source>Only the first 10,000 events were imported.</source>
        <translation>Seuls les 10 000 premiers événements ont été importés.</translation>
    </message>
    <message>
        <source>Orvu could not save the imported events. Please try again.</source>
        <translation>Orvu n’a pas pu enregistrer les événements importés. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Some events come more than once; only the latest copy of each was imported.</source>
        <translation>Certains événements apparaissent plusieurs fois ; seule la dernière copie de chacun a été importée.</translation>
    </message>
    <message>
        <source>Some repeat rules, reminders or guests could not be imported.</source>
        <translation>Certaines règles de répétition, certains rappels ou invités n’ont pas pu être importés.</translation>
    </message>
    <message>
        <source>These repeating events were not imported, as their time zone matches none that Google Calendar knows: %1.</source>
        <translation>Ces événements récurrents n’ont pas été importés, car leur fuseau horaire ne correspond à aucun de ceux que Google Calendar connaît : %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Impossible de lire ce fichier.</translation>
    </message>
    <message>
        <source>This file doesn’t contain any supported calendar events.</source>
        <translation>Ce fichier ne contient aucun événement de calendrier pris en charge.</translation>
    </message>
    <message>
        <source>This file has an entry larger than 1 MB, more than Orvu imports.</source>
        <translation>Ce fichier contient une entrée de plus de 1 Mo, au-delà de ce qu’Orvu importe.</translation>
    </message>
    <message>
        <source>This file holds only cancelled events, which are not imported.</source>
        <translation>Ce fichier ne contient que des événements annulés, qui ne sont pas importés.</translation>
    </message>
    <message>
        <source>This file is larger than 10 MB, more than Orvu imports.</source>
        <translation>Ce fichier dépasse 10 Mo, au-delà de ce qu’Orvu importe.</translation>
    </message>
    <message>
        <source>This repeating event was not imported, as its time zone matches none that Google Calendar knows: %1.</source>
        <translation>Cet événement récurrent n’a pas été importé, car son fuseau horaire ne correspond à aucun de ceux que Google Calendar connaît : %1.</translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>« %1 » de %2</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportDestinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose where to add the events from this .ics file.</source>
        <translation>Choisissez où ajouter les événements de ce fichier .ics.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import calendar events</source>
        <translation>Importer des événements</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importer dans</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportProgressSheet</name>
    <message numerus="yes">
        <source>Added %L1 of %Ln events</source>
        <translation>
            <numerusform>%L1 événement sur %Ln ajouté</numerusform>
            <numerusform>%L1 événements sur %Ln ajoutés</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Importing calendar events</source>
        <translation>Importation des événements</translation>
    </message>
    <message>
        <source>Stopping after the events being added…</source>
        <translation>Arrêt après l’ajout des événements en cours…</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertsSection</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Ajouter une alerte</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Calendar default</source>
        <translation>Valeur par défaut du calendrier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Choisissez n’importe quel moment jusqu’à quatre semaines avant l’événement.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnalisé…</translation>
    </message>
    <message>
        <source>No alert</source>
        <translation>Aucune alerte</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Utiliser la valeur par défaut du calendrier</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAttendanceRow</name>
    <message>
        <source>Going?</source>
        <translation>Participer ?</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAutoDeclineSection</name>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Discussion : Ne pas déranger</translation>
    </message>
    <message>
        <source>Decline meetings</source>
        <translation>Refuser les réunions</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Message de refus</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Lesquelles</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorCalendarSection</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 nécessite un calendrier Google principal modifiable.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Afficher comme</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilité</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDateTimeSection</name>
    <message>
        <source>Add time</source>
        <translation>Ajouter une heure</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Modifier la date et l’heure</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Ends in</source>
        <comment>label of the time zone the event ends in</comment>
        <translation>Fuseau de fin</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Starts in</source>
        <comment>label of the time zone the event starts in</comment>
        <translation>Fuseau de début</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Ajouter une description</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Modifier la description</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Afficher moins</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Afficher plus</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDraftHeader</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestsSection</name>
    <message>
        <source>Add people or rooms</source>
        <translation>Ajouter des personnes ou des salles</translation>
    </message>
    <message>
        <source>Find a Time</source>
        <translation>Trouver un créneau</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Invités</translation>
    </message>
    <message>
        <source>Guests can</source>
        <translation>Les invités peuvent</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Inviter d’autres personnes</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Modifier l’événement</translation>
    </message>
    <message>
        <source>Propose New Time…</source>
        <translation>Proposer un nouvel horaire…</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Voir la liste des invités</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorHeader</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Kept on this computer. Click to send it now.</source>
        <translation>Conservé sur cet ordinateur. Cliquez pour l’envoyer maintenant.</translation>
    </message>
    <message>
        <source>Not saved — Retry</source>
        <translation>Non enregistré — Réessayer</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Title required</source>
        <translation>Titre requis</translation>
    </message>
    <message>
        <source>Waiting for Google</source>
        <translation>En attente de Google</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorLocationVideoSection</name>
    <message>
        <source>Add location</source>
        <translation>Ajouter un lieu</translation>
    </message>
    <message>
        <source>Enter a valid link</source>
        <translation>Saisissez un lien valide</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Location &amp; Video</source>
        <translation>Lieu et vidéo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorQuestionDialogs</name>
    <message>
        <source>Contacts access is off</source>
        <translation>L’accès aux contacts est désactivé</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Impossible de mettre à jour la série</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Vous pouvez continuer à ajouter des invités manuellement ou activer les contacts pour Orvu dans les paramètres.</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorRepeatRows</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n occurrence</numerusform>
            <numerusform>%n occurrences</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Après…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>La règle personnalisée de Google est conservée</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>À la date</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Répéter le</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorSection</name>
    <message>
        <source>Heading</source>
        <translation>En-tête</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTaskSections</name>
    <message>
        <source>Add a date</source>
        <translation>Ajouter une date</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Ajouter des notes</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Retirer la date</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTitleSection</name>
    <message>
        <source>Add title or describe event</source>
        <translation>Ajoutez un titre ou décrivez l’événement</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorWorkingLocationSection</name>
    <message>
        <source>Location name</source>
        <translation>Nom du lieu</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Nom du bureau (facultatif)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowCommands</name>
    <message>
        <source>Google Tasks stores only a due date — its API cannot record a time of day. The time you just set is kept by Orvu on this computer, so the task still appears as all-day in Google Calendar and on your other devices.</source>
        <translation>Google Tasks n’enregistre qu’une date d’échéance — son API ne peut pas enregistrer d’heure. L’heure que vous venez de définir est conservée par Orvu sur cet ordinateur ; la tâche apparaît donc toujours sur toute la journée dans Google Calendar et sur vos autres appareils.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>J’ai compris</translation>
    </message>
    <message>
        <source>Task times stay in Orvu</source>
        <translation>Les heures des tâches restent dans Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowScene</name>
    <message>
        <source>The file that holds your calendar data is damaged. Orvu can restore its last backup, or set the damaged file aside and start afresh; the damaged file is kept either way.</source>
        <translation>Le fichier qui contient vos données de calendrier est endommagé. Orvu peut restaurer sa dernière sauvegarde, ou mettre le fichier endommagé de côté et repartir de zéro ; le fichier endommagé est conservé dans les deux cas.</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowToolbar</name>
    <message>
        <source>Calendars</source>
        <translation>Calendriers</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Invitations</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>New event (C)</source>
        <translation>Nouvel événement (C)</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Planifier du temps de concentration</translation>
    </message>
    <message>
        <source>Plan Focus time (F)</source>
        <translation>Planifier du temps de concentration (F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh (R)</source>
        <translation>Actualiser (R)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search (/)</source>
        <translation>Rechercher (/)</translation>
    </message>
    <message>
        <source>Toggle right sidebar</source>
        <translation>Afficher/masquer la barre latérale droite</translation>
    </message>
    <message>
        <source>View Mode</source>
        <translation>Mode d’affichage</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
</context>
<context>
    <name>orvu::MeetingProviderRow</name>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Connecter Microsoft (travail/école)</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Connecter Zoom</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarMenu</name>
    <message>
        <source>%1 mode</source>
        <translation>Mode %1</translation>
    </message>
    <message>
        <source>ALL DAY</source>
        <translation>TOUTE LA JOURNÉE</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Rejoindre l’appel %1</translation>
    </message>
    <message>
        <source>No upcoming events</source>
        <translation>Aucun événement à venir</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Quitter Orvu</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Réinitialiser le minuteur</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Skip to next session</source>
        <translation>Passer à la session suivante</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Starting Orvu…</source>
        <translation>Démarrage d’Orvu…</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>Progression du minuteur</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Upcoming %1</source>
        <translation>À venir %1</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarPanelWindow</name>
    <message>
        <source>Orvu menu</source>
        <translation>Menu Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MiniCalendarView</name>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
</context>
<context>
    <name>orvu::NewCalendarSheet</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Action failed.</source>
        <translation>L’action a échoué.</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Nom du calendrier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Nouveau calendrier</translation>
    </message>
</context>
<context>
    <name>orvu::NotificationsSettingsTab</name>
    <message>
        <source>A nudge shortly before a meeting ends, so you can wrap up.</source>
        <translation>Un signal peu avant la fin d’une réunion, pour conclure à temps.</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Ajouter une alerte</translation>
    </message>
    <message>
        <source>Alert before end</source>
        <translation>Alerte avant la fin</translation>
    </message>
    <message>
        <source>Alerts on this device</source>
        <translation>Alertes sur cet appareil</translation>
    </message>
    <message>
        <source>All-day events</source>
        <translation>Événements sur toute la journée</translation>
    </message>
    <message>
        <source>An invitation you haven’t responded to stays silent until you accept it.</source>
        <translation>Une invitation à laquelle vous n’avez pas répondu reste silencieuse jusqu’à ce que vous l’acceptiez.</translation>
    </message>
    <message>
        <source>App Icon Badge</source>
        <translation>Badge de l’icône</translation>
    </message>
    <message>
        <source>App icon badge cleared. Scheduled and delivered notifications were not removed.</source>
        <translation>Badge de l’icône effacé. Les notifications programmées et envoyées n’ont pas été supprimées.</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Choose event alerts, meeting reminders, invitations, conflicts, and the app icon badge.</source>
        <translation>Choisissez les alertes d’événements, les rappels de réunion, les invitations, les conflits et le badge de l’icône.</translation>
    </message>
    <message>
        <source>Clear Notification Badge</source>
        <translation>Effacer le badge de notification</translation>
    </message>
    <message>
        <source>Create travel buffers for events with locations and alert when it’s time to leave.</source>
        <translation>Créer des temps de trajet pour les événements avec un lieu et vous alerter quand il est temps de partir.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnalisé…</translation>
    </message>
    <message>
        <source>Default Alerts</source>
        <translation>Alertes par défaut</translation>
    </message>
    <message>
        <source>Event alerts appear once your desktop’s notification service is running.</source>
        <translation>Les alertes d’événements apparaissent dès que le service de notification de votre bureau fonctionne.</translation>
    </message>
    <message>
        <source>Meeting ending alert</source>
        <translation>Alerte de fin de réunion</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Réunions</translation>
    </message>
    <message>
        <source>No alerts for timed events</source>
        <translation>Aucune alerte pour les événements à heure fixe</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Aucun service de notification ne fonctionne</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Notify on new invitations</source>
        <translation>Notifier les nouvelles invitations</translation>
    </message>
    <message>
        <source>Notify on schedule conflicts</source>
        <translation>Notifier les conflits d’horaire</translation>
    </message>
    <message>
        <source>Only alert for events you answered</source>
        <translation>Alerter uniquement pour les événements auxquels vous avez répondu</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Retirer l’alerte</translation>
    </message>
    <message>
        <source>Timed event alert</source>
        <translation>Alerte d’événement à heure fixe</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Temps de trajet</translation>
    </message>
    <message>
        <source>Up to five alerts. These apply to timed events without an event-specific reminder.</source>
        <translation>Jusqu’à cinq alertes. Elles s’appliquent aux événements à heure fixe sans rappel propre à l’événement.</translation>
    </message>
    <message>
        <source>Use this to keep alerts on one device only.</source>
        <translation>Utilisez ceci pour ne recevoir les alertes que sur un seul appareil.</translation>
    </message>
    <message>
        <source>Video calls always show an alert 1 minute before.</source>
        <translation>Les appels vidéo affichent toujours une alerte 1 minute avant.</translation>
    </message>
</context>
<context>
    <name>orvu::OfflineBanner</name>
    <message>
        <source>Offline — changes will sync when you&apos;re back online.</source>
        <translation>Hors ligne — les modifications seront synchronisées à votre retour en ligne.</translation>
    </message>
</context>
<context>
    <name>orvu::OpenSourceLicensesView</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Licences open source</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroEndButton</name>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Terminer le bloc</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroExtendButton</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 min</translation>
    </message>
    <message numerus="yes">
        <source>Add %n minutes</source>
        <translation>
            <numerusform>Ajouter %n minute</numerusform>
            <numerusform>Ajouter %n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroLengthPicker</name>
    <message>
        <source>Focus length</source>
        <translation>Durée de concentration</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMediumLayout</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMoreButton</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroPromptCard</name>
    <message>
        <source>Focus block started: %1. Switch?</source>
        <translation>Bloc de concentration commencé : %1. Basculer ?</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>button: release the rest of the block</comment>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>Free the rest of the block?</source>
        <translation>Libérer le reste du bloc ?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Conserver l’actuel</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Basculer</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroService</name>
    <message>
        <source>Block moved</source>
        <translation>Bloc déplacé</translation>
    </message>
    <message>
        <source>Block removed</source>
        <translation>Bloc supprimé</translation>
    </message>
    <message>
        <source>Choose one of the lengths 5/1, 15/3, 25/5 or 45/15.</source>
        <translation>Choisissez l’une des durées 5/1, 15/3, 25/5 ou 45/15.</translation>
    </message>
    <message numerus="yes">
        <source>Extend by %1 to %n minutes.</source>
        <translation>
            <numerusform>Prolonger de %1 à %n minute.</numerusform>
            <numerusform>Prolonger de %1 à %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Focus for %1 to %n minutes.</source>
        <translation>
            <numerusform>Concentration de %1 à %n minute.</numerusform>
            <numerusform>Concentration de %1 à %n minutes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The length changes only while the timer is at rest.</source>
        <translation>La durée ne change que lorsque le minuteur est à l’arrêt.</translation>
    </message>
    <message>
        <source>The timer is running or paused.</source>
        <translation>Le minuteur tourne ou est en pause.</translation>
    </message>
    <message>
        <source>There is no phase to extend.</source>
        <translation>Aucune phase à prolonger.</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSizeLayout</name>
    <message>
        <source>Done for Now</source>
        <translation>Terminé pour l’instant</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>Concentration pendant</translation>
    </message>
    <message>
        <source>If you&apos;re in the flow, keep going.</source>
        <translation>Si vous êtes dans le rythme, continuez.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>jusqu’à %1</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSmallLayout</name>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Fin de la pause</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>Concentration %1 min</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Concentration terminée</translation>
    </message>
</context>
<context>
    <name>orvu::RateLimitBanner</name>
    <message>
        <source>Sync now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Sync paused by Google rate limit. Resuming in %1s.</source>
        <translation>Synchronisation suspendue par la limite de débit de Google. Reprise dans %1 s.</translation>
    </message>
</context>
<context>
    <name>orvu::ResponsivenessReportWindow</name>
    <message>
        <source>Orvu — Responsiveness Report</source>
        <translation>Orvu — Rapport de réactivité</translation>
    </message>
</context>
<context>
    <name>orvu::RightPaneController</name>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Planifier du temps de concentration</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
</context>
<context>
    <name>orvu::RightSidebarContentModifier</name>
    <message>
        <source>Focus report</source>
        <translation>Rapport de concentration</translation>
    </message>
</context>
<context>
    <name>orvu::ScopeReconnectBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for %1</source>
        <translation>Ne plus demander pour %1</translation>
    </message>
    <message>
        <source>Google Tasks, meeting rooms and availability need permissions these accounts have not granted yet: </source>
        <translation>Google Tasks, les salles de réunion et les disponibilités nécessitent des autorisations que ces comptes n’ont pas encore accordées : </translation>
    </message>
    <message>
        <source>New Google permissions needed</source>
        <translation>Nouvelles autorisations Google requises</translation>
    </message>
    <message>
        <source>·  Click to reconnect.</source>
        <translation>·  Cliquez pour reconnecter.</translation>
    </message>
</context>
<context>
    <name>orvu::SearchPaneView</name>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Vérifiez l’orthographe ou lancez une nouvelle recherche.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Events could not be read just now. Orvu will try again.</source>
        <translation>Impossible de lire les événements pour le moment. Orvu réessaiera.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Aucun résultat pour « %1 »</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Search events...</source>
        <translation>Rechercher des événements…</translation>
    </message>
    <message>
        <source>Titles, places and notes, a year back and ahead.</source>
        <translation>Titres, lieux et notes, sur un an en arrière et en avant.</translation>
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
            <numerusform>%n passé</numerusform>
            <numerusform>%n passés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n à venir</numerusform>
            <numerusform>%n à venir</numerusform>
        </translation>
    </message>
    <message>
        <source>Past · %1</source>
        <translation>Passés · %1</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>Afficher %1 de plus</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsAdvancedToggle</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Replié</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Déplié</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsHelpIcon</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>orvu::ShortcutsHelpPopover</name>
    <message>
        <source>Add a program or script named exactly &lt;b&gt;“orvu Focus On”&lt;/b&gt; that turns your Focus mode on.</source>
        <translation>Ajoutez un programme ou un script nommé exactement &lt;b&gt;« orvu Focus On »&lt;/b&gt; qui active votre mode Concentration.</translation>
    </message>
    <message>
        <source>Add a second one named exactly &lt;b&gt;“orvu Focus Off”&lt;/b&gt; that turns it off.</source>
        <translation>Ajoutez-en un second nommé exactement &lt;b&gt;« orvu Focus Off »&lt;/b&gt; qui le désactive.</translation>
    </message>
    <message>
        <source>Create two hooks</source>
        <translation>Créer deux scripts</translation>
    </message>
    <message>
        <source>Make both executable and writable only by you.</source>
        <translation>Rendez-les tous deux exécutables et modifiables par vous seul.</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Ouvrir le dossier des scripts</translation>
    </message>
    <message>
        <source>Open the hooks folder.</source>
        <translation>Ouvrir le dossier des scripts.</translation>
    </message>
    <message>
        <source>Orvu runs them in the background to switch your Focus mode. During a Focus session it also turns on your desktop’s do-not-disturb.</source>
        <translation>Orvu les exécute en arrière-plan pour basculer votre mode Concentration. Pendant une session de concentration, il active aussi le mode Ne pas déranger de votre bureau.</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarDisclosureHeader</name>
    <message>
        <source>Collapsed</source>
        <translation>Replié</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Déplié</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarOverflowScroll</name>
    <message>
        <source>More below</source>
        <translation>Suite ci-dessous</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarSettingsTab</name>
    <message>
        <source>Choose which widgets the right sidebar shows and in what order.</source>
        <translation>Choisissez les widgets affichés dans la barre latérale droite et leur ordre.</translation>
    </message>
    <message>
        <source>Default layout</source>
        <translation>Disposition par défaut</translation>
    </message>
    <message>
        <source>Focus and break timer with a progress ring.</source>
        <translation>Minuteur de concentration et de pause avec anneau de progression.</translation>
    </message>
    <message>
        <source>Google Tasks due today, with a box to tick.</source>
        <translation>Les tâches Google Tasks à échéance aujourd’hui, avec une case à cocher.</translation>
    </message>
    <message>
        <source>Hidden widgets keep their place, so switching one back on puts it where it was.</source>
        <translation>Les widgets masqués gardent leur place : en réactiver un le remet là où il était.</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restores the original widgets and order.</source>
        <translation>Rétablit les widgets d’origine et leur ordre.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barre latérale</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>Les événements d’aujourd’hui et de demain en un coup d’œil.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsTableModel</name>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Dernière synchronisation</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Cette exécution</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>in the future</source>
        <translation>dans le futur</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>à l’instant</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsView</name>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>No calendars are stored on this computer.</source>
        <translation>Aucun calendrier n’est stocké sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Diagnostic de synchronisation</translation>
    </message>
</context>
<context>
    <name>orvu::SyncedSettingsRows</name>
    <message>
        <source>Last successful sync</source>
        <translation>Dernière synchronisation réussie</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Pas encore synchronisé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Settings, task list colors and account names are kept, encrypted, in the synced folder you set up for focus sessions, and merged whenever you open the app, so every computer that joined that folder shares them. Google accounts stay in each computer&apos;s keyring: this switch does not affect them.</source>
        <translation>Les paramètres, les couleurs des listes de tâches et les noms des comptes sont conservés, chiffrés, dans le dossier synchronisé configuré pour les sessions de concentration, et fusionnés à chaque ouverture de l’application : tous les ordinateurs ayant rejoint ce dossier les partagent. Les comptes Google restent dans le trousseau de chaque ordinateur : cette option ne les concerne pas.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Sync Settings Now</source>
        <translation>Synchroniser les paramètres maintenant</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Échec de la synchronisation</translation>
    </message>
    <message>
        <source>Sync settings through the synced folder</source>
        <translation>Synchroniser les paramètres via le dossier synchronisé</translation>
    </message>
    <message>
        <source>Synced folder unavailable</source>
        <translation>Dossier synchronisé indisponible</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
</context>
<context>
    <name>orvu::TaskEditorSheet</name>
    <message>
        <source>Add a date</source>
        <translation>Ajouter une date</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks n’enregistre que la date. Donnez une heure à la tâche dans Orvu depuis sa pastille dans la grille.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Marquer comme non terminée</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Marquer comme terminée</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>« %1 » n’a pas pu être enregistré ; rien n’a donc été envoyé à Google.</translation>
    </message>
</context>
<context>
    <name>orvu::TaskInspectorView</name>
    <message>
        <source>Add a date</source>
        <translation>Ajouter une date</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Ajouter des notes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete Task…</source>
        <translation>Supprimer la tâche…</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Supprimer cette tâche ?</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Marquer comme non terminée</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Marquer comme terminée</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Retirer la date</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
</context>
<context>
    <name>orvu::TaskTimeRows</name>
    <message>
        <source>Add time</source>
        <translation>Ajouter une heure</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Bloc de concentration</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Retirer l’heure</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Cette heure est conservée dans Orvu. Google Tasks n’enregistre que les dates.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsModel</name>
    <message>
        <source>Your task lists could not be read just now. Orvu will try again.</source>
        <translation>Impossible de lire vos listes de tâches pour le moment. Orvu réessaiera.</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsTab</name>
    <message>
        <source>15 minutes</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 minutes</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minutes</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>Toujours afficher</translation>
    </message>
    <message>
        <source>Block length when dropped on the grid</source>
        <translation>Durée du bloc déposé sur la grille</translation>
    </message>
    <message>
        <source>Choose which Google Tasks lists Orvu shows, where they appear, and what happens to finished and overdue work.</source>
        <translation>Choisissez les listes Google Tasks affichées par Orvu, leur emplacement et le sort des tâches terminées et en retard.</translation>
    </message>
    <message>
        <source>Completed tasks</source>
        <translation>Tâches terminées</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Keep for a week</source>
        <translation>Conserver une semaine</translation>
    </message>
    <message>
        <source>Move overdue tasks to today</source>
        <translation>Déplacer les tâches en retard à aujourd’hui</translation>
    </message>
    <message>
        <source>New tasks added to</source>
        <translation>Nouvelles tâches ajoutées à</translation>
    </message>
    <message>
        <source>No task lists synced yet</source>
        <translation>Aucune liste de tâches synchronisée pour l’instant</translation>
    </message>
    <message>
        <source>Only lists that are on show their tasks in Orvu.</source>
        <translation>Seules les listes activées affichent leurs tâches dans Orvu.</translation>
    </message>
    <message>
        <source>Show tasks on the calendar</source>
        <translation>Afficher les tâches dans le calendrier</translation>
    </message>
    <message>
        <source>Show tasks with no date</source>
        <translation>Afficher les tâches sans date</translation>
    </message>
    <message>
        <source>Task Defaults</source>
        <translation>Réglages par défaut des tâches</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Listes de tâches</translation>
    </message>
    <message>
        <source>Task color</source>
        <translation>Couleur de la tâche</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
</context>
<context>
    <name>orvu::TimeZoneGutterHeader</name>
    <message>
        <source>Add time zone</source>
        <translation>Ajouter un fuseau horaire</translation>
    </message>
    <message>
        <source>Change time zone…</source>
        <translation>Changer de fuseau horaire…</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Fuseau horaire local</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Déplacer à droite</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Time zone %1, %2</source>
        <translation>Fuseau horaire %1, %2</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>S%1</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>Ajouter un widget</translation>
    </message>
    <message>
        <source>Orvu Widgets</source>
        <translation>Widgets Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetWindow</name>
    <message>
        <source>Edit Widget…</source>
        <translation>Modifier le widget…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Retirer le widget</translation>
    </message>
</context>
</TS>
