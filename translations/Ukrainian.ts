<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>ColorWheelTool</name>
    <message>
        <source>Full color</source>
        <translation>Усі кольори</translation>
    </message>
    <message>
        <source>Top Color</source>
        <translation>Верхній колір</translation>
    </message>
    <message>
        <source>Bottom Color</source>
        <translation>Нижній колір</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Напрямок</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Світність</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темно</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Яскраво</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Повільно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Швидко</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Left Click</source>
        <translation>Ліва</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Середня</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Права</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign proFile</source>
        <translation>Призначити профіль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Заміна клавіші</translation>
    </message>
    <message>
        <source>Remap with key ？</source>
        <translation>На яку клавішу?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
</context>
<context>
    <name>DCustomEventListItem</name>
    <message>
        <source>Play once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Кілька разів</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Повтор увімк/вимк</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Поки клавіша натиснута</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Гучніше</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тихіше</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звуку</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Пуск/пауза</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Наст. трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Попер. трек</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеєр</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Яскравість екрана+</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Яскравість екрана-</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Ліва кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Середня кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Права кнопка</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Коліщатко вгору</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Коліщатко вниз</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Кнопка «Вперед»</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Кнопка «Назад»</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрити вікно</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Мій комп&apos;ютер</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Заблокувати ПК</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Macro:</source>
        <translation>Макрос:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Профіль:</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Гучність</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Світність</translation>
    </message>
</context>
<context>
    <name>DCustomEventListPage</name>
    <message>
        <source>No custom features added</source>
        <translation>Функції ще не додано</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>Key Custom</source>
        <translation>Налаштування клавіш</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Налаштування підсвітки</translation>
    </message>
    <message>
        <source>Lcd config</source>
        <translation>Налаштування РК-екрана</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Регулятор</translation>
    </message>
    <message>
        <source>KB light</source>
        <translation>Підсвітка</translation>
    </message>
    <message>
        <source>Atmosphere light</source>
        <translation>Фонове світло</translation>
    </message>
    <message>
        <source>Key config</source>
        <translation>Функції клавіш</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Side Light</source>
        <translation>Бічне світло</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Автобрижі</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Смуги</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Хрест</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Феєрверк</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Ритм музики</translation>
    </message>
    <message>
        <source>Profile Group </source>
        <translation>Профілі </translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Назва профілю</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Назва профілю</translation>
    </message>
    <message>
        <source>Link profile to program</source>
        <translation>Прив&apos;язати профіль до програми</translation>
    </message>
    <message>
        <source>App path：/usr/bin/example-game</source>
        <translation>Шлях до програми: /usr/bin/example-game</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Вибрати програму</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Стан:</translation>
    </message>
    <message>
        <source>Electricity:</source>
        <translation>Заряд:</translation>
    </message>
    <message>
        <source>APP mode</source>
        <translation>Застосунок</translation>
    </message>
    <message>
        <source>Onboard Editor</source>
        <translation>Вбудована пам&apos;ять</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Основний шар</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Шар FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Шар FN1</translation>
    </message>
    <message>
        <source>Set FN1</source>
        <translation>Задати FN1</translation>
    </message>
    <message>
        <source>Light Synchronize</source>
        <translation>Синхр. підсвітки</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Скинути до заводських</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Записати</translation>
    </message>
    <message>
        <source>Lighting Effect</source>
        <translation>Ефекти підсвітки</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Custom List</source>
        <translation>Свої функції</translation>
    </message>
    <message>
        <source>DPI Config</source>
        <translation>Налаштування DPI</translation>
    </message>
    <message>
        <source>Soft Keyboard</source>
        <translation>Екранна клавіатура</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Пристрій не підключено</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Загальна підсвітка</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Підсвітка натискань</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Усе світло</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статика</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Світність +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Світність -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Темп +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Темп -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Напрямок +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Напрямок -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Цикл напрямків</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Увімк. усі кольори</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Змінити верхній колір</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Змінити нижній колір</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Свій 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Свій 2</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Вимк. усе</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Вимк. підсвітку</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Пауза підсвітки</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Вимк. бічне світло</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Пауза бічного світла</translation>
    </message>
    <message>
        <source>Custom light name can&apos;t be empty</source>
        <translation>Назва свого ефекту не може бути порожньою</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Назву свого ефекту змінено</translation>
    </message>
    <message>
        <source>Download refused: key %1 (%2) holds %3</source>
        <extracomment>%1 key name, %2 layer, %3 what the key holds, e.g. &quot;a macro of 300 steps, over 256&quot;</extracomment>
        <translation>Запис відхилено: клавіша %1 (%2) містить %3</translation>
    </message>
    <message>
        <source>Download refused: %1 macro keys, the keyboard has %2 macro slots</source>
        <translation>Запис відхилено: макросів на клавішах — %1, а слотів для макросів у клавіатурі — %2</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Налаштування записано в пристрій</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Не вдалося записати налаштування, спробуйте ще раз</translation>
    </message>
    <message>
        <source>Whether to restore the factory settings?</source>
        <translation>Відновити заводські налаштування?</translation>
    </message>
    <message>
        <source>Restore the factory settings successful</source>
        <translation>Заводські налаштування відновлено</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Порожньо</translation>
    </message>
    <message>
        <source>Empty the key successful</source>
        <translation>Призначення клавіші очищено</translation>
    </message>
    <message>
        <source>Set FN key successful</source>
        <translation>Клавішу FN призначено</translation>
    </message>
    <message>
        <source>Set FN1 key successful</source>
        <translation>Клавішу FN1 призначено</translation>
    </message>
    <message>
        <source>Please select one Key first!</source>
        <translation>Спочатку виберіть клавішу!</translation>
    </message>
    <message>
        <source>The profile cannot be saved</source>
        <translation>Не вдалося зберегти профіль</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Ліва</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Зміна DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Вперед_L</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Назад_L</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Середня</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Вперед_R</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Назад_R</translation>
    </message>
    <message>
        <source>Please open hid first!</source>
        <translation>Спочатку підключіть пристрій!</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>The assignment cannot be sent to the mouse</source>
        <translation>Не вдалося передати призначення в мишу</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Запис підсвітки</translation>
    </message>
    <message>
        <source>Set light effect successfully</source>
        <translation>Ефект підсвітки встановлено</translation>
    </message>
    <message>
        <source>Open light successful</source>
        <translation>Підсвітку увімкнено</translation>
    </message>
    <message>
        <source>Close light successful</source>
        <translation>Підсвітку вимкнено</translation>
    </message>
    <message>
        <source>No sound output could be listened to: music light stays dark</source>
        <translation>Не вдалося отримати звук із виходу: ефект «Ритм музики» не світитиметься</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Скинути поточний профіль?</translation>
    </message>
    <message>
        <source>Reset the current profile failed</source>
        <translation>Не вдалося скинути поточний профіль</translation>
    </message>
    <message>
        <source>Reset the current profile successful</source>
        <translation>Поточний профіль скинуто</translation>
    </message>
    <message>
        <source>The device is not support On-board</source>
        <translation>Пристрій не підтримує вбудовану пам&apos;ять</translation>
    </message>
    <message>
        <source>Create new config successful</source>
        <translation>Нову конфігурацію створено</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Тека для збереження</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Спочатку виберіть теку для збереження</translation>
    </message>
    <message>
        <source>The file already exists. Do you want to replace it?</source>
        <translation>Файл уже існує. Замінити його?</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Профіль експортовано</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Не вдалося експортувати профіль</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Відкрити файл профілю</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Файли профілів(*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Спочатку виберіть файл для імпорту</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Не вдалося імпортувати профіль</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Профіль імпортовано</translation>
    </message>
    <message>
        <source>Need keep at least one config</source>
        <translation>Має залишитися хоча б одна конфігурація</translation>
    </message>
    <message>
        <source>Delete config successful</source>
        <translation>Конфігурацію видалено</translation>
    </message>
    <message>
        <source>Config name can&apos;t be empty</source>
        <translation>Назва конфігурації не може бути порожньою</translation>
    </message>
    <message>
        <source>The config name already exists</source>
        <translation>Конфігурація з такою назвою вже існує</translation>
    </message>
    <message>
        <source>Modify config name successful</source>
        <translation>Назву конфігурації змінено</translation>
    </message>
    <message>
        <source>Fast config failed</source>
        <translation>Помилка швидкого налаштування</translation>
    </message>
    <message>
        <source>Fast config successful</source>
        <translation>Швидке налаштування виконано</translation>
    </message>
    <message>
        <source>Do you want to keep the FN key setting?</source>
        <translation>Зберегти призначення клавіші FN?</translation>
    </message>
    <message>
        <source>Do you want to keep the FN1 key setting?</source>
        <translation>Зберегти призначення клавіші FN1?</translation>
    </message>
    <message>
        <source>Clean layer successful</source>
        <translation>Шар очищено</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>За замовчуванням</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Має залишитися хоча б один профіль</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Профіль видалено</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Досягнуто максимальної кількості профілів</translation>
    </message>
    <message>
        <source>Add profile failed</source>
        <translation>Не вдалося додати профіль</translation>
    </message>
    <message>
        <source>Add profile successful</source>
        <translation>Профіль додано</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Вибір програми</translation>
    </message>
    <message>
        <source>App(*)</source>
        <translation>Програми(*)</translation>
    </message>
    <message>
        <source>Profile name can&apos;t empty</source>
        <translation>Назва профілю не може бути порожньою</translation>
    </message>
    <message>
        <source>Profile name is too long</source>
        <translation>Задовга назва профілю</translation>
    </message>
    <message>
        <source>Program path is too long</source>
        <translation>Задовгий шлях до програми</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Дані профілю змінено</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Час до сну підсвітки не може перевищувати час до сну клавіатури</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Закороткий час до сну клавіатури</translation>
    </message>
    <message>
        <source>Sleep time is too long</source>
        <translation>Завеликий час до сну</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Не вдалося задати час сну</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Час сну задано</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Профіль 1</translation>
    </message>
    <message>
        <source>Currently in On-board mode, please exit first</source>
        <translation>Увімкнено режим вбудованої пам&apos;яті, спочатку вийдіть із нього</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Заміна клавіші</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедіа</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Комбінація</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Запуск програми</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Гарячі клавіші</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Зміна профілю</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Дихання</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Хвиля</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Мерехтіння</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Змійка</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Радар</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Аврора</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Брижі</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Темп набору</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Реакція</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свій</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Зіткнення</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Кілька разів</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Повтор увімк/вимк</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Поки клавіша натиснута</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Гучніше</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тихіше</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звуку</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Пуск/пауза</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Наст. трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Попер. трек</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеєр</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Яскравість екрана+</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Яскравість екрана-</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Ліва кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Середня кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Права кнопка</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Коліщатко вгору</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Коліщатко вниз</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Снайпер</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Блок. клавіатури</translation>
    </message>
    <message>
        <source>Switch loop</source>
        <translation>Зміна по колу</translation>
    </message>
    <message>
        <source>Six key</source>
        <translation>6 клавіш</translation>
    </message>
    <message>
        <source>Full key</source>
        <translation>Усі клавіші</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Блок. Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Розблок. Win</translation>
    </message>
    <message>
        <source>Macro key enable</source>
        <translation>Увімк. макроклавіші</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Mac OS</source>
        <translation>Mac OS</translation>
    </message>
    <message>
        <source>IOS</source>
        <translation>iOS</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Показ заряду</translation>
    </message>
    <message>
        <source>Lock F1~F12</source>
        <translation>Блок. F1~F12</translation>
    </message>
    <message>
        <source>Lcd Open/Close</source>
        <translation>РК-екран увімк/вимк</translation>
    </message>
    <message>
        <source>Lcd Home/View</source>
        <translation>РК-екран: меню/вигляд</translation>
    </message>
    <message>
        <source>Keyboard shutdown</source>
        <translation>Вимк. клавіатуру</translation>
    </message>
    <message>
        <source>Power saving</source>
        <translation>Енергозбереження</translation>
    </message>
    <message>
        <source>Pattern 1</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>Pattern 2</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>Pattern 3</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>Bluetooth %1</source>
        <extracomment>%1 is one of &quot;Pattern 1&quot; to &quot;Pattern 3&quot;</extracomment>
        <translation>Bluetooth: %1</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>Режим 2.4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Режим USB</translation>
    </message>
    <message>
        <source>Pressing time:%1MS</source>
        <extracomment>%1 is the pressing time in milliseconds</extracomment>
        <translation>Час натискання: %1 мс</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <source>Keyboard Name</source>
        <translation>Назва клавіатури</translation>
    </message>
    <message>
        <source>Onboard Download [Failed]</source>
        <translation>Запис у вбудовану пам&apos;ять [помилка]</translation>
    </message>
    <message>
        <source>Write Start</source>
        <translation>Запис розпочато</translation>
    </message>
    <message>
        <source>Write Over</source>
        <translation>Запис завершено</translation>
    </message>
    <message>
        <source>Restore the factory settings failed</source>
        <translation>Не вдалося відновити заводські налаштування</translation>
    </message>
    <message>
        <source>The device does not answer, please plug it in again</source>
        <translation>Пристрій не відповідає, перепідключіть його</translation>
    </message>
</context>
<context>
    <name>DDpiConfigListItem</name>
    <message>
        <source>Sniper</source>
        <translation>Снайп</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation>Відомості про прошивку</translation>
    </message>
</context>
<context>
    <name>DGifFrameListItem</name>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
</context>
<context>
    <name>DHomePage</name>
    <message>
        <source>Device not connected</source>
        <translation>Пристрій не підключено</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Гарячі клавіші</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрити вікно</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Заблокувати ПК</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Мій комп&apos;ютер</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>key combination</source>
        <translation>Комбінація</translation>
    </message>
    <message>
        <source>Enter key？</source>
        <translation>Яка комбінація?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
</context>
<context>
    <name>DKeyConfigFunctionPage</name>
    <message>
        <source>Key config</source>
        <translation>Функції клавіш</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Блок. клавіатури</translation>
    </message>
    <message>
        <source>Switch loop</source>
        <translation>Зміна по колу</translation>
    </message>
    <message>
        <source>Six key</source>
        <translation>6 клавіш</translation>
    </message>
    <message>
        <source>Full key</source>
        <translation>Усі клавіші</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Блок. Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Розблок. Win</translation>
    </message>
    <message>
        <source>Reset function</source>
        <translation>Скидання</translation>
    </message>
    <message>
        <source>Pressing time (MS)</source>
        <translation>Час натискання (мс)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Збер.</translation>
    </message>
    <message>
        <source>Macro key enable</source>
        <translation>Увімк. макроклавіші</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Основний шар</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Шар FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Шар FN1</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Mac OS</source>
        <translation>Mac OS</translation>
    </message>
    <message>
        <source>IOS</source>
        <translation>iOS</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Power saving</source>
        <translation>Енергозбереження</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Показ заряду</translation>
    </message>
    <message>
        <source>Lock F1~F12</source>
        <translation>Блок. F1~F12</translation>
    </message>
    <message>
        <source>Lcd Open/Close</source>
        <translation>РК-екран увімк/вимк</translation>
    </message>
    <message>
        <source>Lcd Home/View</source>
        <translation>РК-екран: меню/вигляд</translation>
    </message>
    <message>
        <source>Logo Overall light</source>
        <extracomment>&quot;Logo&quot; names the light on the device&apos;s logo.</extracomment>
        <translation>Підсвітка логотипа</translation>
    </message>
    <message>
        <source>Keyboard shutdown</source>
        <translation>Вимк. клавіатуру</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Режим USB</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>Режим 2.4G</translation>
    </message>
    <message>
        <source>Bluetooth switching</source>
        <translation>Режим Bluetooth</translation>
    </message>
    <message>
        <source>Pattern 1</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>Pattern 2</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>Pattern 3</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable Key</source>
        <translation>Вимкнути клавішу</translation>
    </message>
    <message>
        <source>Key is disable</source>
        <translation>Клавішу вимкнено</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select app</source>
        <translation>Вибір програми</translation>
    </message>
    <message>
        <source>App path：/usr/bin/firefox</source>
        <translation>Шлях до програми: /usr/bin/firefox</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Вибрати програму</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
    <message>
        <source>Select exe</source>
        <translation>Вибір програми</translation>
    </message>
    <message>
        <source>App(*)</source>
        <translation>Програми(*)</translation>
    </message>
    <message>
        <source>Please select a program first</source>
        <translation>Спочатку виберіть програму</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Введіть текст...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
</context>
<context>
    <name>DKeyboardLightCustomEventPage</name>
    <message>
        <source>KB light</source>
        <translation>Підсвітка</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Загальна підсвітка</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Підсвітка натискань</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Усе світло</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статика</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Світність +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Світність -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Темп +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Темп -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Напрямок +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Напрямок -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Цикл напрямків</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Увімк. усі кольори</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Змінити верхній колір</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Змінити нижній колір</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Вимк. усе</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Вимк. підсвітку</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Пауза підсвітки</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Запис підсвітки</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Свій 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Свій 2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
</context>
<context>
    <name>DLcdScreenAbout</name>
    <message>
        <source>Lcd config</source>
        <translation>Налаштування РК-екрана</translation>
    </message>
    <message>
        <source>Picture editor</source>
        <translation>Редактор зображень</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Відкрити зображення</translation>
    </message>
    <message>
        <source>Open Gif</source>
        <translation>Відкрити GIF</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Gif</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Boot logo</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Прогрес:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Записати</translation>
    </message>
    <message>
        <source>Gif speed</source>
        <translation>Швидкість GIF</translation>
    </message>
    <message>
        <source>Lcd brightness</source>
        <translation>Яскравість РК-екрана</translation>
    </message>
    <message>
        <source>Theme colors</source>
        <translation>Колір теми</translation>
    </message>
    <message>
        <source>Lcd Firmware Upgrade</source>
        <translation>Оновити прошивку РК-екрана</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Повільно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Швидко</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Світність</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темно</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Яскраво</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Налаштування збережено</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Please upgrade firmware first</source>
        <translation>Спочатку оновіть прошивку</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Picture files(*.png *.jpg *.bmp)</source>
        <translation>Зображення(*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Gif files(*.gif)</source>
        <translation>Файли GIF(*.gif)</translation>
    </message>
    <message>
        <source>Gif image resources are too large, please reselect</source>
        <translation>Завеликий GIF, виберіть інший</translation>
    </message>
    <message>
        <source>The Gif image cannot be read, please reselect</source>
        <translation>Не вдається прочитати GIF, виберіть інший</translation>
    </message>
    <message>
        <source>Is not support download image in 2.4G mode</source>
        <translation>Запис зображень у режимі 2.4G не підтримується</translation>
    </message>
    <message>
        <source>Please load the image resource first</source>
        <translation>Спочатку відкрийте зображення</translation>
    </message>
    <message>
        <source>Lcd image downloaded successfully</source>
        <translation>Зображення записано на РК-екран</translation>
    </message>
    <message>
        <source>Lcd image downloaded failed</source>
        <translation>Не вдалося записати зображення на РК-екран</translation>
    </message>
    <message>
        <source>Is not support firmware upgrade in 2.4G mode</source>
        <translation>Оновлення прошивки в режимі 2.4G не підтримується</translation>
    </message>
    <message>
        <source>Failed to start the upgrade, Please try again</source>
        <translation>Не вдалося почати оновлення, спробуйте ще раз</translation>
    </message>
    <message>
        <source>Latest version, no update required</source>
        <translation>Установлено останню версію, оновлення не потрібне</translation>
    </message>
    <message>
        <source>New version found, do you need to update?</source>
        <translation>Знайдено нову версію. Оновити?</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Оновлення виконано</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Помилка оновлення</translation>
    </message>
</context>
<context>
    <name>DLinkagePage</name>
    <message>
        <source>Linkage</source>
        <translation>Зв&apos;язка</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Увійти</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Режим запуску</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Кілька разів</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Повтор увімк/вимк</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Поки клавіша натиснута</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Призначити макрос</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Кількість повторів</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Повтори: 1, 2, 3...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
    <message>
        <source>No macro yet: record one on the Macro page first</source>
        <translation>Макросів немає: спочатку запишіть макрос на сторінці «Макроси»</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Macro Group </source>
        <translation>Макроси </translation>
    </message>
    <message>
        <source>Delay setting</source>
        <translation>Налаштування затримки</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Реальна затримка</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Без затримки</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Фікс. затримка</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Macro record</source>
        <translation>Запис макросу</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Запис порожній</translation>
    </message>
    <message>
        <source>Insert Macro</source>
        <translation>Вставка в макрос</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиція</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Вставити після</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Вставити перед</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Подія</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Клавіатура</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Затримка</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Натисніть клавішу</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Ліва</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Середня</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Введіть затримку</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Властивості</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Клавіша</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Макрос додано</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Макрос видалено</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be empty</source>
        <translation>Назва макросу не може бути порожньою</translation>
    </message>
    <message>
        <source>Macro name can&apos;t be a number</source>
        <translation>Назва макросу не може бути числом</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Назву макросу змінено</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Спочатку виберіть макрос</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Запис макросу очищено</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Тека для збереження</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Спочатку виберіть теку для збереження</translation>
    </message>
    <message>
        <source>Export macro failed: the macro name can&apos;t be a file name</source>
        <translation>Не вдалося експортувати макрос: назву макросу не можна використати як ім&apos;я файлу</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Макрос експортовано</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Не вдалося експортувати макрос</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Відкрити файл макросу</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Файли макросів(*.xml)</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Не вдалося імпортувати макрос</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Макрос імпортовано</translation>
    </message>
    <message>
        <source>Recording is not available: the desktop&apos;s keys and clicks cannot be captured</source>
        <translation>Запис недоступний: натискання клавіш і клацання миші на робочому столі неможливо перехопити</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Почати запис макросу</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Запис макросу зупинено</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Досягнуто ліміту кількості подій у записі</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Спочатку виберіть позицію</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Вставлено</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Змінено</translation>
    </message>
    <message>
        <source>Export macro failed: the program keeps its own files in this folder</source>
        <translation>Не вдалося експортувати макрос: у цій теці зберігаються файли самої програми</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>HOME</source>
        <translation>ГОЛОВНА</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>ПРИСТРІЙ</translation>
    </message>
    <message>
        <source>MACRO</source>
        <translation>МАКРОСИ</translation>
    </message>
    <message>
        <source>LINKAGE</source>
        <translation>ЗВ&apos;ЯЗКА</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>&amp;Згорнути</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>&amp;Розгорнути</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>&amp;Відновити</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>The macro library was damaged and has been set aside: %1</source>
        <translation>Бібліотеку макросів пошкоджено, її збережено окремо: %1</translation>
    </message>
    <message>
        <source>This folder cannot be written: %1</source>
        <translation>Немає доступу на запис до теки: %1</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Key</source>
        <translation>Кнопки миші</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Ліва кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Середня кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Права кнопка</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Кнопка «Назад»</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Кнопка «Вперед»</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Коліщатко вниз</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Коліщатко вгору</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Снайпер</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
</context>
<context>
    <name>DMouseLightPage</name>
    <message>
        <source>Scroll</source>
        <translation>Коліщатко</translation>
    </message>
    <message>
        <source>Light Around</source>
        <translation>Кільце</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
</context>
<context>
    <name>DMousePage</name>
    <message>
        <source>Left Click</source>
        <translation>Ліва</translation>
    </message>
    <message>
        <source>Dpi Loop</source>
        <translation>Зміна DPI</translation>
    </message>
    <message>
        <source>Forward_L</source>
        <translation>Вперед_L</translation>
    </message>
    <message>
        <source>Backward_L</source>
        <translation>Назад_L</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Середня</translation>
    </message>
    <message>
        <source>Forward_R</source>
        <translation>Вперед_R</translation>
    </message>
    <message>
        <source>Backward_R</source>
        <translation>Назад_R</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Кілька разів</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Повтор увімк/вимк</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Поки клавіша натиснута</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Гучніше</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тихіше</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звуку</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Пуск/пауза</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Наст. трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Попер. трек</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеєр</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Ліва кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Середня кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Права кнопка</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Коліщатко вгору</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Коліщатко вниз</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Снайпер</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрити вікно</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Мій комп&apos;ютер</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Заблокувати ПК</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>DMousePerformanceView</name>
    <message>
        <source>Mouse Properties:</source>
        <translation>Властивості миші:</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Скинути поточний профіль</translation>
    </message>
    <message>
        <source>Windows mouse Properties</source>
        <translation>Системні налаштування миші</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедіа</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Пуск/пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Наст. трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Попер. трек</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Гучніше</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тихіше</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звуку</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеєр</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Яскравість екрана+</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Яскравість екрана-</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
</context>
<context>
    <name>DOnboardPage</name>
    <message>
        <source>Key config</source>
        <translation>Функції клавіш</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Заміна клавіші</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Комбінація</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедіа</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Зміна профілю</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Запуск програми</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Гарячі клавіші</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>KB light</source>
        <translation>Підсвітка</translation>
    </message>
    <message>
        <source>Atmosphere light</source>
        <translation>Фонове світло</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>За замовчуванням</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Порожньо</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Якщо ввімкнено блокування Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Вимкнути клавішу Windows</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Вимкнути ALT+F4</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Вимкнути SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Вимкнути ALT+TAB</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Скинути поточний профіль</translation>
    </message>
    <message>
        <source>Wimdows Keyboard Properties</source>
        <translation>Системні налаштування клавіатури</translation>
    </message>
    <message>
        <source>Light enters sleep:</source>
        <translation>Сон підсвітки через:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Keyboard enters sleep:</source>
        <translation>Сон клавіатури через:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>This keyboard prohibits sleep</source>
        <translation>Заборонити сон клавіатури</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Застосувати</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>За замовчуванням</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
</context>
<context>
    <name>DRotateModeSelPage</name>
    <message>
        <source>Rotate</source>
        <translation>Регулятор</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Гучність</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Світність</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
</context>
<context>
    <name>DSetingSpecialKeyModeDia</name>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Гучність</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Світність</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Застосувати</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фонове зображення</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Запускати під час старту системи (згорнуто)</translation>
    </message>
    <message>
        <source>Minimize startup to tray</source>
        <translation>Згортати в трей під час запуску</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Згортати в трей під час закриття</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Оновлення прошивки</translation>
    </message>
    <message>
        <source>Taobao Link</source>
        <translation>Taobao</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Підтримка</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Залишити відгук</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Програмне забезпечення</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Не вдалося зберегти налаштування</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Налаштування збережено</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Пристроїв для оновлення не знайдено</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синя</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Рожева</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Інша</translation>
    </message>
</context>
<context>
    <name>DSideLightCustomEventPage</name>
    <message>
        <source>Atmosphere light</source>
        <translation>Фонове світло</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Загальна підсвітка</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Підсвітка натискань</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Усе світло</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Світність +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Світність -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Темп +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Темп -</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Увімк. усі кольори</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Змінити верхній колір</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Змінити нижній колір</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Вимк. бічне світло</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Пауза бічного світла</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
</context>
<context>
    <name>DTipInfoDia</name>
    <message>
        <source>Tip</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Do you want to save the current light mode to the device?</source>
        <translation>Зберегти поточний режим підсвітки в пристрій?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не зберігати</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Оновлення прошивки</translation>
    </message>
    <message>
        <source>If the firmware is being upgraded, do not unplug the device!</source>
        <translation>Під час оновлення прошивки не від&apos;єднуйте пристрій!</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Оновлення виконано</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Помилка оновлення</translation>
    </message>
    <message>
        <source>Upgrade not started: the serial number cannot be saved</source>
        <translation>Оновлення не запущено: не вдалося зберегти серійний номер</translation>
    </message>
</context>
<context>
    <name>DmouseConfigView</name>
    <message>
        <source>Enable X/Y</source>
        <translation>Увімк. X/Y</translation>
    </message>
</context>
<context>
    <name>OnboardRefusal</name>
    <message>
        <source>a combination of more than two modifiers</source>
        <translation>комбінацію з понад двома модифікаторами</translation>
    </message>
    <message>
        <source>a pressing time over 65535</source>
        <translation>час натискання понад 65535</translation>
    </message>
    <message>
        <source>a macro of %1 steps, over %2</source>
        <translation>макрос із %1 кроків, понад %2</translation>
    </message>
    <message>
        <source>a macro delay over 65535 (step %1)</source>
        <translation>затримку макросу понад 65535 (крок %1)</translation>
    </message>
    <message>
        <source>a macro key code that is not 0 to 255 (step %1)</source>
        <translation>код клавіші макросу поза 0–255 (крок %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Exe Crash</source>
        <translation>Збій програми</translation>
    </message>
    <message>
        <source>I&apos;m very sorroy for this crash !</source>
        <translation>Перепрошуємо за збій!</translation>
    </message>
    <message>
        <source>A crash report was written to %1</source>
        <translation>Звіт про збій збережено в %1</translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <source>Data is being written to the device. Please wait until it has finished.</source>
        <translation>Триває запис даних у пристрій. Дочекайтеся завершення.</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Китайська</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Корейська/англійська</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Like name:</source>
        <translation>Пристрій:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Поточна версія:</translation>
    </message>
    <message>
        <source>Upgrade progress:</source>
        <translation>Хід оновлення:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Нова версія:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>keyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>За замовчуванням</translation>
    </message>
    <message>
        <source>Remap key</source>
        <translation>Заміна клавіші</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Кілька разів</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Повтор увімк/вимк</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Поки клавіша натиснута</translation>
    </message>
    <message>
        <source>key combination</source>
        <translation>Комбінація</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедіа</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Гучніше</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тихіше</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звуку</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Пуск/пауза</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Наст. трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Попер. трек</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеєр</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Яскравість екрана+</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Яскравість екрана-</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Ліва кнопка</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Середня кнопка</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Права кнопка</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Коліщатко вгору</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Коліщатко вниз</translation>
    </message>
    <message>
        <source>Mouse left side key-Go</source>
        <translation>Кнопка «Вперед»</translation>
    </message>
    <message>
        <source>Mouse left side key-Back</source>
        <translation>Кнопка «Назад»</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Switch profile</source>
        <translation>Зміна профілю</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Профіль:</translation>
    </message>
    <message>
        <source>Launch application</source>
        <translation>Запуск програми</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Гарячі клавіші</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрити вікно</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>Open my computer</source>
        <translation>Мій комп&apos;ютер</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Заблокувати ПК</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Регулятор</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Гучність</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Світність</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Не можна перепризначити</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Перейменувати</translation>
    </message>
</context>
<context>
    <name>mainMenuToolWidget</name>
    <message>
        <source>Setting</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>About Qarvix</source>
        <translation>Про програму Qarvix</translation>
    </message>
</context>
<context>
    <name>onboardExplainDia</name>
    <message>
        <source>APP mode:</source>
        <translation>Режим застосунку:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In app mode, the function of button customization can only be used when the app is opened. The customized content can only be saved on the computer, and it does not support downloading to the keyboard.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;У режимі застосунку призначення клавіш працюють, лише поки застосунок запущено. Вони зберігаються лише на комп&apos;ютері, запис у клавіатуру не підтримується.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Onboard Editor:</source>
        <translation>Вбудована пам&apos;ять:</translation>
    </message>
    <message>
        <source>In onboard editing mode, the interactive light effect is invalid.</source>
        <translation>У режимі вбудованої пам&apos;яті ефект підсвітки натискань не працює.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The key can be downloaded and saved to the keyboard according to the customized content. The board can be divided into two layers, the default layer and the FN1 layer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Призначення клавіш можна записати й зберегти в клавіатурі. Пам&apos;ять поділяється на два шари: основний шар і шар FN1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Layers:</source>
        <translation>Шари:</translation>
    </message>
    <message>
        <source>Default Layer.</source>
        <translation>Основний шар.</translation>
    </message>
    <message>
        <source>FN Layer – Factory Preset FN functions.</source>
        <translation>Шар FN – заводські функції FN.</translation>
    </message>
    <message>
        <source>FN1 Layer – Can be customized.</source>
        <translation>Шар FN1 – налаштовується користувачем.</translation>
    </message>
</context>
<context>
    <name>onboardKeyboardKeyTool</name>
    <message>
        <source>Default</source>
        <translation>За замовчуванням</translation>
    </message>
    <message>
        <source>Cannot be remapped</source>
        <translation>Не можна перепризначити</translation>
    </message>
</context>
<context>
    <name>onboardProfileMenuToolWidget</name>
    <message>
        <source>Create New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Clean layer</source>
        <translation>Очистити шар</translation>
    </message>
</context>
<context>
    <name>proFileOperateMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Перейменувати</translation>
    </message>
</context>
</TS>
