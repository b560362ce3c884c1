// Every entry of the main menu, in the real main window of each layout, as the administrator:
// the entry triggered as a click does, the screen it opens shown maximized and normal, its first
// action (the search, or "Novo" then "Cancelar") clicked, the screen closed; the program alive
// after all. On each screen and each dialog it opens: no visible control overlaps a visible
// sibling, none is smaller than its minimum size hint or lies outside its parent; a dialog stands
// centred on the main window; a lookup list shows its rows as it opens. A fault names the entry's
// path. With CALDRIX_TELAS naming a folder, a picture of the main window with every screen is
// saved there at 1600 x 1000 and 1024 x 768.

#include "DemonstracaoTeste.h"

#include "../support/TRespostasModais.h"

#include "lookup/TfCns_Generica.h"
#include "widgets/TPNControles.h"
#include "shell/TMainDashboard.h"
#include "shell/T_MenuDinamico.h"
#include "ui_vcl/layout/TGroupBoxDinamico.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

// How far from the main window's centre a dialog may stand (it settles by a few pixels).
constexpr int kFolgaCentro = 8;

struct TEntrada {
    QString Caminho;
    std::function<void()> Acionar;
};

// The entries that end or restart the session: the walk would leave the program.
bool EncerraSessao(const QString &pCaminho)
{
    static const QStringList kFins { u"Sair"_s, u"Trocar Usuário"_s, u"Reiniciar"_s, u"Fechar o Sistema"_s };
    return std::any_of(kFins.begin(), kFins.end(), [&](const QString &pFim) { return pCaminho.endsWith(pFim); });
}

void EntradasDoMenu(QMenu *pMenu, const QString &pCaminho, QList<TEntrada> &pEntradas)
{
    for (QAction *acao : pMenu->actions()) {
        if (acao->isSeparator() || !acao->isVisible())
            continue;
        const QString caminho = pCaminho + u" > "_s + acao->text().remove(u'&');
        if (acao->menu())
            EntradasDoMenu(acao->menu(), caminho, pEntradas);
        else if (acao->isEnabled())
            pEntradas << TEntrada { caminho, [acao] { acao->trigger(); } };
    }
}

QList<TEntrada> EntradasClassicas(QMenuBar *pBarra)
{
    QList<TEntrada> entradas;
    for (QAction *acao : pBarra->actions()) {
        if (!acao->isVisible())
            continue;
        const QString caminho = acao->text().remove(u'&');
        if (acao->menu())
            EntradasDoMenu(acao->menu(), caminho, entradas);
        else if (acao->isEnabled())
            entradas << TEntrada { caminho, [acao] { acao->trigger(); } };
    }
    return entradas;
}

void EntradasDashboard(T_MenuDinamicoItem *pItem, const QString &pCaminho, QList<TEntrada> &pEntradas)
{
    QStringList captions = pItem->Items().keys();
    captions.sort();
    for (const QString &caption : captions) {
        T_MenuDinamicoItem *item = pItem->Items().value(caption);
        if (caption.endsWith(u'-') || !item->Visible() || !item->Enabled())
            continue;
        const QString caminho = pCaminho.isEmpty() ? caption : pCaminho + u" > "_s + caption;
        if (!item->Items().isEmpty())
            EntradasDashboard(item, caminho, pEntradas);
        else
            pEntradas << TEntrada { caminho, [item] { item->Clique(); } };
    }
}

// A widget drawn by its container as part of itself (scroll bars, viewports, headers, the pages
// of a stack, an MDI area's windows, a splitter's handles): its place is the container's affair.
bool InternoDoConteiner(const QWidget *pWidget)
{
    const QWidget *pai = pWidget->parentWidget();
    if (!pai)
        return true;
    if (qobject_cast<const QAbstractScrollArea *>(pai) || qobject_cast<const QStackedWidget *>(pai)
        || qobject_cast<const QTabWidget *>(pai) || qobject_cast<const QSplitter *>(pai)
        || qobject_cast<const QMdiSubWindow *>(pWidget) || qobject_cast<const QAbstractSpinBox *>(pai)
        || qobject_cast<const QComboBox *>(pai) || qobject_cast<const QLineEdit *>(pai)
        || qobject_cast<const QTabBar *>(pai) || qobject_cast<const QScrollBar *>(pWidget))
        return true;
    // The contents of a scroll area move under its viewport.
    const QWidget *avo = pai->parentWidget();
    return (avo && qobject_cast<const QAbstractScrollArea *>(avo))
        || (avo && qobject_cast<const QAbstractScrollArea *>(avo->parentWidget()));
}

// A control a person reads or clicks: what must not lie under another.
bool EhControle(const QWidget *pWidget)
{
    return qobject_cast<const QAbstractButton *>(pWidget) || qobject_cast<const QLineEdit *>(pWidget)
        || qobject_cast<const QComboBox *>(pWidget) || qobject_cast<const QAbstractSpinBox *>(pWidget)
        || qobject_cast<const QAbstractItemView *>(pWidget) || qobject_cast<const QPlainTextEdit *>(pWidget)
        || qobject_cast<const QTextEdit *>(pWidget)
        || (qobject_cast<const QLabel *>(pWidget) && !static_cast<const QLabel *>(pWidget)->text().isEmpty());
}

QString Nome(const QWidget *pWidget)
{
    const QString nome = pWidget->objectName();
    return QString::fromLatin1(pWidget->metaObject()->className())
        + (nome.isEmpty() ? QString() : u" "_s + nome);
}

// What shows of pWidget, in pJanela's coordinates: its rectangle clipped by every parent's.
QRect AreaVisivel(const QWidget *pWidget, const QWidget &pJanela)
{
    QRect area(pWidget->mapTo(&pJanela, QPoint(0, 0)), pWidget->size());
    for (const QWidget *pai = pWidget->parentWidget(); pai && pai != &pJanela; pai = pai->parentWidget())
        area &= QRect(pai->mapTo(&pJanela, QPoint(0, 0)), pai->size());
    return area;
}

// A closed collapsible box shows its caption strip only: what lies inside is cut off on purpose.
bool EmCaixaFechada(const QWidget *pWidget, const QWidget &pJanela)
{
    for (const QWidget *pai = pWidget->parentWidget(); pai && pai != &pJanela; pai = pai->parentWidget())
        if (auto *caixa = qobject_cast<const TGroupBoxDinamico *>(pai); caixa && !caixa->Aberto())
            return true;
    return false;
}

// The scroll area whose viewport clips pWidget; nullptr for the window itself.
const QWidget *Recorte(const QWidget *pWidget, const QWidget &pJanela)
{
    for (const QWidget *pai = pWidget->parentWidget(); pai && pai != &pJanela; pai = pai->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(pai))
            return pai;
    return nullptr;
}

// What is wrong with the visible widgets inside pJanela's layout: a widget outside its parent,
// one laid out below its minimum size hint, and a control over another (in the window's
// coordinates, so that a corner icon over a field in a panel below counts too).
QStringList DefeitosDeDisposicao(const QWidget &pJanela)
{
    QStringList defeitos;
    struct TControle {
        const QWidget *Widget;
        const QWidget *Recorte;
        QRect Area;
    };
    QList<TControle> controles;
    for (const QWidget *widget : pJanela.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&pJanela) || widget->isWindow() || EmCaixaFechada(widget, pJanela))
            continue;
        if (EhControle(widget) && !InternoDoConteiner(widget))
            controles << TControle { widget, Recorte(widget, pJanela), AreaVisivel(widget, pJanela) };
        if (InternoDoConteiner(widget))
            continue;
        const QWidget *pai = widget->parentWidget();
        const QRect area = widget->geometry();
        if (!pai->rect().adjusted(-1, -1, 1, 1).contains(area))
            defeitos << u"%1 fora de %2"_s.arg(Nome(widget), Nome(pai));
        const QSize minimo = widget->minimumSizeHint();
        const bool noLayout = pai->layout() && pai->layout()->indexOf(const_cast<QWidget *>(widget)) >= 0;
        const auto *caixa = qobject_cast<const TGroupBoxDinamico *>(widget);
        if (noLayout && minimo.isValid() && !(caixa && !caixa->Aberto()) && widget->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored
            && (area.width() < minimo.width() || area.height() < minimo.height()))
            defeitos << u"%1 %2x%3 abaixo do mínimo %4x%5"_s.arg(Nome(widget))
                            .arg(area.width())
                            .arg(area.height())
                            .arg(minimo.width())
                            .arg(minimo.height());
    }
    for (qsizetype i = 0; i < controles.size(); ++i)
        for (qsizetype j = i + 1; j < controles.size(); ++j) {
            const TControle &um = controles[i];
            const TControle &outro = controles[j];
            if (um.Recorte != outro.Recorte || um.Widget->isAncestorOf(outro.Widget)
                || outro.Widget->isAncestorOf(um.Widget))
                continue;
            const QRect comum = um.Area.intersected(outro.Area);
            if (comum.width() > 2 && comum.height() > 2)
                defeitos << u"%1 sobre %2"_s.arg(Nome(outro.Widget), Nome(um.Widget));
        }
    return defeitos;
}

class PasseioMenu : public TDemonstracaoTeste {
protected:
    void SetUp() override
    {
        TDemonstracaoTeste::SetUp();
        // Leaving an edit is confirmed, so that "Cancelar" and closing do what they ask.
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            const qsizetype antes = Mensagens.size();
            Exibir(pDialogo);
            if (Mensagens.size() > antes && Mensagens.last().startsWith(u"Deseja cancelar"_s))
                // The classic box says yes with Sim, the dashboard's with Confirmar.
                for (const QString &nome : { u"Btn_Sim"_s, u"Btn_Fechar"_s })
                    if (auto *sim = pDialogo.findChild<QAbstractButton *>(nome)) {
                        sim->click();
                        break;
                    }
        });
    }

    void Passear(TLayout pLayout)
    {
        ASSERT_NE(Entrar(u"ADMIN"_s, pLayout), 0);
        FMain->setGeometry(QRect(QPoint(0, 0), QSize(1600, 1000)));
        QCoreApplication::processEvents();
        FPrefixo = pLayout == TLayout::Dashboard ? u"dashboard"_s : u"classico"_s;
        Fotografar(u"principal"_s);

        QList<TEntrada> entradas;
        if (auto *dashboard = qobject_cast<TfMainDashboard2 *>(FMain.get()))
            EntradasDashboard(dashboard->MainMenu()->Items(), {}, entradas);
        else
            entradas = EntradasClassicas(BarraDeMenu());
        ASSERT_GT(entradas.size(), 50) << "the menu's entries";

        for (const TEntrada &entrada : entradas) {
            if (EncerraSessao(entrada.Caminho))
                continue;
            FEntrada = entrada.Caminho;
            // Named before it opens, so that a screen that takes the program down is known.
            std::cout << "[passeio] " << FPrefixo.toStdString() << ": " << FEntrada.toStdString() << std::endl;
            Visitar(entrada);
            if (!Mensagens.isEmpty())
                std::cout << "[passeio]   " << Mensagens.join(u" | "_s).toStdString() << std::endl;
            ASSERT_TRUE(FMain && FMain->isVisible()) << "the main window after " << FEntrada.toStdString();
        }
        EXPECT_TRUE(FDefeitos.isEmpty()) << FDefeitos.size() << " faults:\n"
                                         << FDefeitos.join(u'\n').toStdString();
    }

    void Visitar(const TEntrada &pEntrada)
    {
        QList<QPointer<TPNForm>> antes;
        for (TPNForm *tela : TPNForm::Forms())
            if (tela->isVisible())
                antes << tela;
        Mensagens.clear();
        for (int i = 0; i < 8; ++i)
            FModais.Adicionar([this](QWidget &pDialogo) { Dialogo(pDialogo); });
        pEntrada.Acionar();
        Assentar();
        FModais.Descartar();

        // The screens the entry opened in the main window, then the windows of their own it
        // left open (a modeless tool window).
        QList<QPointer<TPNForm>> novas;
        for (TPNForm *tela : TPNForm::Forms())
            if (tela->isVisible() && !antes.contains(tela) && tela != FMain.get())
                novas << tela;
        for (const QPointer<TPNForm> &tela : novas)
            if (tela && tela->isVisible() && tela->MdiSubWindow())
                Trabalhar(*tela);
        for (const QPointer<TPNForm> &tela : novas)
            if (tela && tela->isVisible() && tela->isWindow()) {
                Verificar(*tela, u"janela"_s);
                Fechar(*tela);
            }
    }

    // The screen maximized, then normal, its first action, then closed.
    void Trabalhar(TPNForm &pTela)
    {
        QPointer<TPNForm> tela(&pTela);
        QWidget *moldura = pTela.MdiSubWindow() ? static_cast<QWidget *>(pTela.MdiSubWindow()) : &pTela;
        moldura->showMaximized();
        Assentar();
        Verificar(pTela, u"maximizada"_s);
        Fotografar(FEntrada);
        if (!tela)
            return;
        moldura->showNormal();
        Assentar();
        Verificar(pTela, u"normal"_s);
        PrimeiraAcao(pTela);
        if (tela)
            Fechar(*tela);
    }

    void PrimeiraAcao(TPNForm &pTela)
    {
        QPointer<TPNForm> tela(&pTela);
        for (int i = 0; i < 8; ++i)
            FModais.Adicionar([this](QWidget &pDialogo) { Dialogo(pDialogo); });
        if (QAbstractButton *pesquisa = Botao(pTela, { u"BtBtn_Pesquisar"_s, u"Btn_Pesquisar"_s, u"Btn_Pesquisa"_s })) {
            QTest::mouseClick(pesquisa, Qt::LeftButton);
            Assentar();
            if (tela)
                GravarSemMudar(*tela);
        } else if (QAbstractButton *novo = Botao(pTela, { u"Btn_Novo"_s })) {
            QTest::mouseClick(novo, Qt::LeftButton);
            Assentar();
            if (tela)
                if (QAbstractButton *cancelar = Botao(*tela, { u"Btn_Cancelar"_s }))
                    QTest::mouseClick(cancelar, Qt::LeftButton);
        }
        Assentar();
        FModais.Descartar();
        if (tela)
            Verificar(*tela, u"após a primeira ação"_s);
    }

    // The first row found, edited and saved as it is: the list reopens after the save, and its
    // columns keep their captions.
    void GravarSemMudar(TPNForm &pTela)
    {
        QAbstractButton *editar = Botao(pTela, { u"Btn_Editar"_s });
        if (!editar || SalvaEmServicoExterno(FEntrada))
            return;
        QPointer<TPNForm> tela(&pTela);
        const QHash<const QTableView *, QStringList> antes = Titulos(pTela);
        QTest::mouseClick(editar, Qt::LeftButton);
        Assentar();
        if (!tela)
            return;
        if (QAbstractButton *gravar = Botao(*tela, { u"Btn_Gravar"_s })) {
            QTest::mouseClick(gravar, Qt::LeftButton);
            Assentar();
        }
        if (!tela)
            return;
        if (QAbstractButton *cancelar = Botao(*tela, { u"Btn_Cancelar"_s }))
            QTest::mouseClick(cancelar, Qt::LeftButton);
        Assentar();
        if (!tela)
            return;
        const QHash<const QTableView *, QStringList> depois = Titulos(*tela);
        for (auto grade = antes.cbegin(); grade != antes.cend(); ++grade)
            if (depois.contains(grade.key()) && depois.value(grade.key()) != grade.value())
                Registrar(u"títulos de %1 após gravar: %2 (antes %3)"_s.arg(Nome(grade.key()),
                    depois.value(grade.key()).join(u','), grade.value().join(u',')));
    }

    // A save that also writes to a web service outside (the Pix tokens): a test never saves there.
    static bool SalvaEmServicoExterno(const QString &pEntrada) { return pEntrada.contains(u"Pix"_s); }

    // The column captions of every visible grid of pTela.
    static QHash<const QTableView *, QStringList> Titulos(const TPNForm &pTela)
    {
        QHash<const QTableView *, QStringList> titulos;
        for (const QTableView *grade : pTela.findChildren<QTableView *>()) {
            if (!grade->isVisible() || !grade->model() || grade->model()->columnCount() == 0)
                continue;
            QStringList colunas;
            for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna)
                colunas << grade->model()->headerData(coluna, Qt::Horizontal).toString();
            titulos.insert(grade, colunas);
        }
        return titulos;
    }

    static QAbstractButton *Botao(TPNForm &pTela, const QStringList &pNomes)
    {
        for (const QString &nome : pNomes)
            for (QAbstractButton *botao : pTela.findChildren<QAbstractButton *>(nome))
                if (botao->isVisible() && botao->isEnabled())
                    return botao;
        return nullptr;
    }

    void Fechar(TPNForm &pTela)
    {
        QPointer<TPNForm> tela(&pTela);
        for (int i = 0; i < 4; ++i)
            FModais.Adicionar([this](QWidget &pDialogo) { Dialogo(pDialogo); });
        pTela.Close();
        Assentar();
        FModais.Descartar();
        if (tela && tela->isVisible())
            Registrar(u"%1 não fechou: %2"_s.arg(Nome(tela), Mensagens.join(u'|')));
    }

    // A modal dialog the entry opened: where it stands, how it is laid out, a lookup's rows;
    // then it is closed.
    void Dialogo(QWidget &pDialogo)
    {
        QTimer::singleShot(0, &pDialogo, [this, janela = QPointer<QWidget>(&pDialogo)] {
            if (!janela)
                return;
            const QPoint desvio = janela->frameGeometry().center() - FMain->frameGeometry().center();
            if (desvio.manhattanLength() > kFolgaCentro)
                Registrar(u"diálogo \"%1\" fora do centro (%2,%3)"_s.arg(janela->windowTitle())
                              .arg(desvio.x())
                              .arg(desvio.y()));
            Verificar(*janela, u"diálogo"_s);
            if (auto *consulta = qobject_cast<TfCns_Generica *>(janela.data()))
                if (consulta->Grid()->model() && consulta->Grid()->model()->rowCount() == 0)
                    Registrar(u"a consulta \"%1\" abriu sem linhas"_s.arg(janela->windowTitle()));
            QTest::keyClick(janela, Qt::Key_Escape);
            if (janela && janela->isVisible())
                janela->close();
        });
    }

    void Verificar(const QWidget &pJanela, const QString &pMomento)
    {
        for (const QString &defeito : DefeitosDeDisposicao(pJanela))
            Registrar(u"%1 (%2): %3"_s.arg(pJanela.windowTitle(), pMomento, defeito));
    }

    void Registrar(const QString &pDefeito)
    {
        const QString linha = FPrefixo + u": "_s + FEntrada + u": "_s + pDefeito;
        if (!FDefeitos.contains(linha))
            FDefeitos << linha;
    }

    // The events the entry posted, run; the timers of the dialogs' answers among them.
    static void Assentar()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // The main window with what it shows, at both sizes, into the folder CALDRIX_TELAS names.
    void Fotografar(const QString &pNome)
    {
        const QString pasta = qEnvironmentVariable("CALDRIX_TELAS");
        if (pasta.isEmpty())
            return;
        QString arquivo = FPrefixo + u"-"_s + pNome;
        arquivo.replace(QRegularExpression(u"[^A-Za-z0-9À-ú]+"_s), u"-"_s);
        const QRect original = FMain->geometry();
        for (const QSize tamanho : { QSize(1600, 1000), QSize(1024, 768) }) {
            FMain->resize(tamanho);
            Assentar();
            FMain->grab().save(QDir(pasta).filePath(u"%1-%2x%3.png"_s.arg(arquivo)
                                                        .arg(tamanho.width())
                                                        .arg(tamanho.height())));
        }
        FMain->setGeometry(original);
        Assentar();
    }

    TestSupport::TRespostasModais FModais;
    QString FPrefixo;
    QString FEntrada;
    QStringList FDefeitos;
};

TEST_F(PasseioMenu, EveryEntryOfTheClassicMenuOpensItsScreenWhole)
{
    Passear(TLayout::Classico);
}

TEST_F(PasseioMenu, EveryEntryOfTheDashboardMenuOpensItsScreenWhole)
{
    Passear(TLayout::Dashboard);
}

} // namespace
