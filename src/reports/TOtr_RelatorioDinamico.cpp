#include "reports/TOtr_RelatorioDinamico.h"

#include "access/TModulosRelatorioDinamico.h"
#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "core/TPN_CRC32.h"
#include "core/TPN_String.h"
#include "core/TPN_Versao.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "shell/IMainForm.h"
#include "shell/TMain.h"
#include "shell/TMainBase.h"
#include "shell/T_MenuDinamico.h"
#include "ui_vcl/links/T_LinkPhoneLabel.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kClienteCasa = 1;
constexpr int kLiberado = 1;
constexpr int kTamanhoMensagemModulo = 130;
const QString kContate = u"\rContate a Norvia Sistemas."_s;

const char *const kSqlRelatorios = "SELECT\r"
                                   "  ID,\r"
                                   "  FK_CLIENTE,\r"
                                   "  FK_RELATORIO_ITEM,\r"
                                   "  DESCRICAO,\r"
                                   "  NAVEGACAO_MENU,\r"
                                   "  TRIM(PERMICAO_MODULO)PERMICAO_MODULO,\r"
                                   "  PERMICAO_DESCRICAO,\r"
                                   "  PERMICAO_TIPO,\r"
                                   "  PERMICAO_GRUPO,\r"
                                   "  PERMICAO_SUBGRUPO,\r"
                                   "  PERMICAO_SISTEMA%1\r"
                                   "FROM\r"
                                   "  SYS_RELATORIO\r"
                                   "WHERE\r"
                                   "  STATUS = :STATUS";

// Lives until the process ends or the start-up runs again; the entries' click handlers ask for
// it at each click.
std::unique_ptr<TOtr_RelatorioDinamico> &Instancia()
{
    static std::unique_ptr<TOtr_RelatorioDinamico> instancia;
    return instancia;
}

int Inteiro(const TField &pCampo)
{
    return pCampo.IsNull() ? 0 : pCampo.AsInteger();
}

QString Texto(const TField &pCampo)
{
    return pCampo.IsNull() ? QString() : pCampo.AsString();
}

// A stored ordinal outside its enumeration reads as its first member.
template <typename TEnum> TEnum Ordinal(const TField &pCampo)
{
    const int valor = Inteiro(pCampo);
    return TEnum(valor >= 0 && valor < EnumCount<TEnum> ? valor : 0);
}

// A house report is released only once its release state says so; a table without that
// column knows no test state.
bool Liberado(int pCliente, const TField *pDesenvolvimento)
{
    if (pCliente != kClienteCasa || !pDesenvolvimento)
        return true;
    return Inteiro(*pDesenvolvimento) == kLiberado;
}

TSysRelatorio RelatorioDaLinha(const TAbsQuery &pLinha)
{
    TSysRelatorio relatorio;
    const auto campo
        = [&](const char *pNome) -> const TField & { return pLinha.FieldByName(QLatin1String(pNome)); };
    relatorio.ID = Inteiro(campo("ID"));
    relatorio.FK_CLIENTE = Inteiro(campo("FK_CLIENTE"));
    relatorio.SYS_NORVIA = relatorio.FK_CLIENTE == kClienteCasa;
    relatorio.LIBERADO = Liberado(relatorio.FK_CLIENTE, pLinha.FindField(u"DESENVOLVIMENTO"_s));
    relatorio.FK_RELATORIO_ITEM = Inteiro(campo("FK_RELATORIO_ITEM"));
    relatorio.NAVEGACAO_MENU = Texto(campo("NAVEGACAO_MENU"));
    relatorio.DESCRICAO = Texto(campo("DESCRICAO"));
    relatorio.PERMISSAO_DESCRICAO
        = TShortAnsiString<80>(Rtl::ToAnsi(Texto(campo("PERMICAO_DESCRICAO"))).left(80));
    relatorio.PERMISSAO_MODULO
        = TShortAnsiString<50>(Rtl::ToAnsi(Texto(campo("PERMICAO_MODULO")).trimmed()).left(50));
    relatorio.PERMISSAO_TIPO = Ordinal<TTipoModulo>(campo("PERMICAO_TIPO"));
    relatorio.PERMISSAO_GRUPO = Ordinal<TTipoModuloGrupo>(campo("PERMICAO_GRUPO"));
    relatorio.PERMISSAO_SUBGRUPO = Ordinal<TTipoModuloSubGrupo>(campo("PERMICAO_SUBGRUPO"));
    relatorio.PERMISSAO_SISTEMA = Ordinal<TTipoModuloSistema>(campo("PERMICAO_SISTEMA"));
    return relatorio;
}

// The names of every module in SYS_MODULO, trimmed, read once per menu build.
QSet<QString> ModulosCadastrados()
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    return EmTransacao(*transacao, [&] {
        consulta->SQL().SetText(u"select TRIM(MODULO) as MODULO from SYS_MODULO"_s);
        consulta->Open();
        QSet<QString> modulos;
        for (consulta->First(); !consulta->Eof(); consulta->Next())
            modulos.insert(Texto(consulta->FieldByName(u"MODULO"_s)));
        consulta->Close();
        return modulos;
    });
}

// The three product lines that share their reports.
bool Intercambiavel(int pOrdinal)
{
    return pOrdinal == 0 || pOrdinal == 7 || pOrdinal == 14;
}

int OrdinalDoCodigo(int pCodigo)
{
    for (std::size_t i = 0; i < TiposModuloSistema.size(); ++i)
        if (TiposModuloSistema[i].Codigo == pCodigo)
            return int(i);
    return -1;
}

QString Normalizado(const QString &pCaption)
{
    return TPN_String::SemAcento(QString(pCaption).remove(u'&').trimmed()).toUpper();
}

QString SufixoCodigo(const TSysRelatorio &pRelatorio)
{
    return u" ("_s + GetCodigoTela(pRelatorio.PERMISSAO_MODULO.ToString()) + u')';
}

QString ErroMenu(const TSysRelatorio &pRelatorio, const QString &pCaption)
{
    return u"Erro ao criar menu dinâmico.\rNavegação: "_s + pRelatorio.NAVEGACAO_MENU + u"\rMenu: "_s
        + pCaption + kContate;
}

} // namespace

// The shared part of building one menu: matching and creating the levels of each report's
// path, numbering repeated captions and setting up the report's entry. Each layout says what
// its entries are.
class TConstrutorMenuRelatorios {
public:
    TConstrutorMenuRelatorios(TOtr_RelatorioDinamico &pDono, QWidget *pForm)
        : FForm(pForm)
        , FDono(pDono)
        , FCodigoMenu(GSysCfg().Geral.CodigoMenuUtiliza)
    {
    }
    virtual ~TConstrutorMenuRelatorios() = default;

    void Construir(const QList<TSysRelatorio> &pRelatorios)
    {
        FModulos = ModulosCadastrados();
        for (const TSysRelatorio &relatorio : pRelatorios)
            if (!relatorio.NAVEGACAO_MENU.trimmed().isEmpty())
                AdicionarRelatorio(relatorio);
    }

protected:
    virtual QStringList Elementos(const QString &pNavegacao) const = 0;
    virtual QObject *Raiz() const = 0;
    // The entries of a level in the order they are matched.
    virtual QList<QObject *> Entradas(QObject *pNivel) const = 0;
    virtual QString CaptionDe(const QObject *pEntrada) const = 0;
    // The level below an entry; nullptr when the entry has nothing below it.
    virtual QObject *NivelAbaixo(QObject *pEntrada) const = 0;
    // A new entry that will hold entries; answers the entry and its level.
    virtual std::pair<QObject *, QObject *> CriarNivel(QObject *pNivel, const QString &pCaption) = 0;
    virtual QObject *CriarEntradaRelatorio(
        QObject *pNivel, const QString &pCaption, const TSysRelatorio &pRelatorio, bool pEnabled)
        = 0;
    // The caption of the report's entry with its module code.
    virtual QString CaptionComCodigo(
        const QString &pElemento, const QString &pNumerado, const TSysRelatorio &pRelatorio) const = 0;

    // The builder is gone by the time of a click: the handler holds nothing of it.
    static void Clique(QObject *pEntrada)
    {
        ExecutarProtegido(
            pEntrada, [pEntrada] { TOtr_RelatorioDinamico::getInstance()->MenuRelatorioClick(pEntrada); });
    }

    QWidget *FForm;

private:
    // The first entry of each normalised caption per level, built on the first visit and kept
    // up to date with the entries this build adds.
    QHash<QString, QObject *> &Indice(QObject *pNivel)
    {
        auto indice = FIndices.find(pNivel);
        if (indice != FIndices.end())
            return *indice;
        QHash<QString, QObject *> &novo = FIndices[pNivel];
        const QList<QObject *> entradas = Entradas(pNivel);
        for (auto it = entradas.crbegin(); it != entradas.crend(); ++it)
            novo.insert(Normalizado(CaptionDe(*it)), *it);
        return novo;
    }

    void Indexar(QObject *pNivel, QObject *pEntrada)
    {
        QHash<QString, QObject *> &indice = Indice(pNivel);
        const QString chave = Normalizado(CaptionDe(pEntrada));
        if (!indice.contains(chave))
            indice.insert(chave, pEntrada);
    }

    QString Numerado(const QString &pElemento)
    {
        auto contador = FContador.find(pElemento);
        if (contador == FContador.end()) {
            FContador.insert(pElemento, 1);
            return pElemento;
        }
        ++*contador;
        return pElemento + u" #"_s + QString::number(*contador);
    }

    void AdicionarRelatorio(const TSysRelatorio &pRelatorio)
    {
        const QStringList elementos = Elementos(pRelatorio.NAVEGACAO_MENU);
        QObject *nivel = Raiz();
        for (qsizetype i = 0; i + 1 < elementos.size(); ++i) {
            QObject *existente = Indice(nivel).value(Normalizado(elementos[i]));
            if (QObject *abaixo = existente ? NivelAbaixo(existente) : nullptr) {
                nivel = abaixo;
                continue;
            }
            const QString caption = Numerado(elementos[i]);
            nivel = Criando(pRelatorio, caption, [&] {
                const auto [entrada, novoNivel] = CriarNivel(nivel, caption);
                Indexar(nivel, entrada);
                return novoNivel;
            });
        }
        AdicionarEntrada(nivel, elementos.last(), pRelatorio);
    }

    // The report's own entry is always new: an existing menu of the same caption keeps its
    // entries, and the report is listed beside it.
    void AdicionarEntrada(QObject *pNivel, const QString &pElemento, const TSysRelatorio &pRelatorio)
    {
        const QString numerado = Numerado(pElemento);
        const QString caption = FCodigoMenu ? CaptionComCodigo(pElemento, numerado, pRelatorio) : numerado;
        const bool existeModulo = FModulos.contains(pRelatorio.PERMISSAO_MODULO.ToString());
        if (!existeModulo)
            FDono.RegistrarModuloAusente(pRelatorio, caption);
        Criando(pRelatorio, caption, [&] {
            QObject *entrada
                = CriarEntradaRelatorio(pNivel, caption, pRelatorio, existeModulo && Permitido(pRelatorio));
            Indexar(pNivel, entrada);
            return entrada;
        });
    }

    static bool Permitido(const TSysRelatorio &pRelatorio)
    {
        TSysModulo modulo;
        modulo.MODULO = pRelatorio.PERMISSAO_MODULO;
        return TPN_ControleUsuario::PermissaoTipo(modulo) != TSysPermicao::SysPerc_Nao;
    }

    template <typename TCriacao>
    QObject *Criando(const TSysRelatorio &pRelatorio, const QString &pCaption, TCriacao &&pCriacao)
    {
        try {
            return pCriacao();
        } catch (const std::exception &) {
            throw TExceptionErroInterno(ErroMenu(pRelatorio, pCaption));
        }
    }

    TOtr_RelatorioDinamico &FDono;
    const bool FCodigoMenu;
    QSet<QString> FModulos;
    QHash<QObject *, QHash<QString, QObject *>> FIndices;
    QHash<QString, int> FContador;
};

namespace {

class TConstrutorClassico : public TConstrutorMenuRelatorios {
public:
    TConstrutorClassico(TOtr_RelatorioDinamico &pDono, QWidget *pForm, QMenuBar *pMenu)
        : TConstrutorMenuRelatorios(pDono, pForm)
        , FMenu(pMenu)
    {
    }

protected:
    QStringList Elementos(const QString &pNavegacao) const override { return pNavegacao.split(u'>'); }
    QObject *Raiz() const override { return FMenu; }
    QList<QObject *> Entradas(QObject *pNivel) const override
    {
        QList<QObject *> entradas;
        for (QAction *acao : static_cast<QWidget *>(pNivel)->actions())
            if (!acao->isSeparator())
                entradas.append(acao);
        return entradas;
    }
    QString CaptionDe(const QObject *pEntrada) const override
    {
        return static_cast<const QAction *>(pEntrada)->text();
    }
    QObject *NivelAbaixo(QObject *pEntrada) const override
    {
        QMenu *menu = static_cast<QAction *>(pEntrada)->menu();
        return menu && !menu->actions().isEmpty() ? menu : nullptr;
    }
    std::pair<QObject *, QObject *> CriarNivel(QObject *pNivel, const QString &pCaption) override
    {
        QMenu *menu
            = pNivel == FMenu ? FMenu->addMenu(pCaption) : static_cast<QMenu *>(pNivel)->addMenu(pCaption);
        return { menu->menuAction(), menu };
    }
    QObject *CriarEntradaRelatorio(
        QObject *pNivel, const QString &pCaption, const TSysRelatorio &pRelatorio, bool pEnabled) override
    {
        QAction *acao = pNivel == FMenu ? FMenu->addAction(pCaption)
                                        : static_cast<QMenu *>(pNivel)->addAction(pCaption);
        acao->setObjectName(u"_%1_MenuDinamico"_s.arg(pRelatorio.ID));
        acao->setProperty("Tag", pRelatorio.ID);
        acao->setEnabled(pEnabled);
        // Through the window's own handler table, so the entry counts among the most used.
        if (auto *janela = qobject_cast<TMain *>(FForm))
            janela->SetClickHandler(acao, [](QObject *Sender) { Clique(Sender); });
        else
            QObject::connect(acao, &QAction::triggered, acao, [acao] { Clique(acao); });
        return acao;
    }
    QString CaptionComCodigo(
        const QString &pElemento, const QString &, const TSysRelatorio &pRelatorio) const override
    {
        return pElemento + SufixoCodigo(pRelatorio);
    }

private:
    QMenuBar *FMenu;
};

class TConstrutorDashboard : public TConstrutorMenuRelatorios {
public:
    TConstrutorDashboard(TOtr_RelatorioDinamico &pDono, QWidget *pForm, T_MenuDinamico *pMenu)
        : TConstrutorMenuRelatorios(pDono, pForm)
        , FMenu(pMenu)
    {
    }

protected:
    // Three levels below the root: the first two elements, the middle ones as one, the last.
    QStringList Elementos(const QString &pNavegacao) const override
    {
        const QStringList elementos = pNavegacao.split(u'>');
        if (elementos.size() <= 3)
            return elementos;
        const QString meio = elementos.mid(2, elementos.size() - 3).join(u'>') + u" (D)"_s;
        return { elementos[0], elementos[1], meio, elementos.last() };
    }
    QObject *Raiz() const override { return FMenu->Items(); }
    // The children in the order of their keys, so that the first match does not depend on
    // the dictionary's order.
    QList<QObject *> Entradas(QObject *pNivel) const override
    {
        const QHash<QString, T_MenuDinamicoItem *> &itens
            = static_cast<T_MenuDinamicoItem *>(pNivel)->Items();
        QStringList chaves = itens.keys();
        std::sort(chaves.begin(), chaves.end());
        QList<QObject *> entradas;
        for (const QString &chave : chaves)
            entradas.append(itens.value(chave));
        return entradas;
    }
    QString CaptionDe(const QObject *pEntrada) const override
    {
        return static_cast<const T_MenuDinamicoItem *>(pEntrada)->Caption();
    }
    QObject *NivelAbaixo(QObject *pEntrada) const override
    {
        auto *item = static_cast<T_MenuDinamicoItem *>(pEntrada);
        return item->Items().isEmpty() ? nullptr : item;
    }
    std::pair<QObject *, QObject *> CriarNivel(QObject *pNivel, const QString &pCaption) override
    {
        T_MenuDinamicoItem *item = NovoItem(pNivel, pCaption, [](T_MenuDinamicoItem *) {});
        return { item, item };
    }
    QObject *CriarEntradaRelatorio(
        QObject *pNivel, const QString &pCaption, const TSysRelatorio &pRelatorio, bool pEnabled) override
    {
        T_MenuDinamicoItem *item = NovoItem(pNivel, pCaption, [&](T_MenuDinamicoItem *pItem) {
            pItem->setObjectName(u"_%1_MenuDinamico"_s.arg(pRelatorio.ID));
            pItem->Tag = pRelatorio.ID;
            pItem->setEnabled(pEnabled);
            pItem->setOnClick([](T_MenuDinamicoItem *Sender) { Clique(Sender); });
        });
        return item;
    }
    QString CaptionComCodigo(
        const QString &, const QString &pNumerado, const TSysRelatorio &pRelatorio) const override
    {
        return pNumerado + SufixoCodigo(pRelatorio);
    }

private:
    // The row is built when the item is added, so the item is complete before that.
    template <typename TPreparo>
    T_MenuDinamicoItem *NovoItem(QObject *pNivel, const QString &pCaption, TPreparo &&pPreparo)
    {
        auto *item = new T_MenuDinamicoItem(FForm);
        item->setCaption(pCaption);
        pPreparo(item);
        static_cast<T_MenuDinamicoItem *>(pNivel)->Add(item);
        return item;
    }

    T_MenuDinamico *FMenu;
};

int IdDaEntrada(QObject *pEntrada, bool &pEntradaDeMenu)
{
    pEntradaDeMenu = true;
    if (const auto *item = qobject_cast<const T_MenuDinamicoItem *>(pEntrada))
        return item->Tag;
    if (qobject_cast<const QAction *>(pEntrada))
        return pEntrada->property("Tag").toInt();
    pEntradaDeMenu = false;
    return 0;
}

} // namespace

// ---- the singleton --------------------------------------------------------------------------

TOtr_RelatorioDinamico::TOtr_RelatorioDinamico()
    : FInternalName(TPN_Versao::GetCurrentVersionInformation().InternalName)
{
    TOtr_RelatorioDinamicoUtils::SetFieldLookupDef(FFieldLookupDef);
}

void TOtr_RelatorioDinamico::INICIALIZAR()
{
    Instancia().reset();
    TMainBase::InstalarMenuDinamico([](QWidget *pForm, QObject *pMenu, bool pNorvia) {
        if (auto *barra = qobject_cast<QMenuBar *>(pMenu))
            getInstance()->MenuDinamico(pForm, barra, pNorvia);
        else if (auto *menu = qobject_cast<T_MenuDinamico *>(pMenu))
            getInstance()->MenuDinamico(pForm, menu, pNorvia);
    });
}

TOtr_RelatorioDinamico *TOtr_RelatorioDinamico::getInstance()
{
    if (!Instancia())
        Instancia().reset(new TOtr_RelatorioDinamico());
    return Instancia().get();
}

bool TOtr_RelatorioDinamico::ExisteTabelaSysRelatorio()
{
    return ::ExisteTabelaSysRelatorio(*TBaseDadosPadrao::BD());
}

QList<TSysModulo> TOtr_RelatorioDinamico::GetModulosRelatorioDinamico()
{
    return ModulosRelatorioDinamico(*TBaseDadosPadrao::BD());
}

// ---- loading --------------------------------------------------------------------------------

QList<TSysRelatorio> TOtr_RelatorioDinamico::GetListaSysRelatorio(int pID)
{
    const bool comDesenvolvimento = TPN_DataBase::FieldExists(u"SYS_RELATORIO"_s, u"DESENVOLVIMENTO"_s);
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    return EmTransacao(*transacao, [&] {
        QString sql = QString::fromLatin1(kSqlRelatorios)
                          .arg(comDesenvolvimento ? u",\r  DESENVOLVIMENTO"_s : QString());
        if (pID != 0)
            sql += u"\rAND ID = :ID"_s;
        consulta->SQL().SetText(sql);
        consulta->ParamByName(u"STATUS"_s).SetAsInteger(0);
        if (pID != 0)
            consulta->ParamByName(u"ID"_s).SetAsInteger(pID);
        consulta->Open();
        QList<TSysRelatorio> relatorios;
        for (consulta->First(); !consulta->Eof(); consulta->Next())
            relatorios.append(RelatorioDaLinha(*consulta));
        consulta->Close();
        return relatorios;
    });
}

TSysRelatorio TOtr_RelatorioDinamico::GetSysRelatorio(int pID)
{
    const QList<TSysRelatorio> relatorios = GetListaSysRelatorio(pID);
    return pID == 0 || relatorios.isEmpty() ? TSysRelatorio {} : relatorios.first();
}

// ---- menus ----------------------------------------------------------------------------------

bool TOtr_RelatorioDinamico::ProdutoConfere(const QString &pInternalName, TTipoModuloSistema pSistema)
{
    const QString digitos = TPN_String::GetNumber(pInternalName);
    if (digitos.isEmpty())
        return false;
    const int programa = OrdinalDoCodigo(digitos.toInt());
    const int relatorio = int(pSistema);
    return programa == relatorio || (Intercambiavel(programa) && Intercambiavel(relatorio));
}

QList<TSysRelatorio> TOtr_RelatorioDinamico::RelatoriosDoMenu(bool pNorvia)
{
    QList<TSysRelatorio> listados;
    for (const TSysRelatorio &relatorio : GetListaSysRelatorio(0)) {
        const bool daCasa = relatorio.SYS_NORVIA && relatorio.FK_CLIENTE == kClienteCasa;
        if ((pNorvia ? daCasa : !relatorio.SYS_NORVIA) && relatorio.LIBERADO
            && ProdutoConfere(FInternalName, relatorio.PERMISSAO_SISTEMA))
            listados.append(relatorio);
    }
    return listados;
}

void TOtr_RelatorioDinamico::RegistrarModuloAusente(const TSysRelatorio &pRelatorio, const QString &pCaption)
{
    const QString modulo = pRelatorio.PERMISSAO_MODULO.ToString();
    if (FModulosAusentesRegistrados.contains(modulo))
        return;
    FModulosAusentesRegistrados.insert(modulo);
    TPN_Interface::ExceptionSave(
        nullptr, TExceptionErroInterno(ErroMenu(pRelatorio, pCaption) + u"\rModulo: "_s + modulo));
}

void TOtr_RelatorioDinamico::MenuDinamico(QWidget *pForm, QMenuBar *pMainMenu, bool pNorvia)
{
    if (!ExisteTabelaSysRelatorio())
        return;
    TConstrutorClassico(*this, pForm, pMainMenu).Construir(RelatoriosDoMenu(pNorvia));
}

void TOtr_RelatorioDinamico::MenuDinamico(QWidget *pForm, T_MenuDinamico *pMainMenu, bool pNorvia)
{
    if (!ExisteTabelaSysRelatorio())
        return;
    TConstrutorDashboard(*this, pForm, pMainMenu).Construir(RelatoriosDoMenu(pNorvia));
}

// ---- the click ------------------------------------------------------------------------------

void TOtr_RelatorioDinamico::MenuRelatorioClick(QObject *Sender)
{
    bool entradaDeMenu = false;
    const int id = IdDaEntrada(Sender, entradaDeMenu);
    if (!entradaDeMenu)
        return;
    const TSysRelatorio relatorio = GetSysRelatorio(id);
    if (relatorio.ID == 0)
        throw TExceptionErroInterno(
            u"Relatório dinâmico não encontrado.\rID: "_s + QString::number(id) + kContate);
    if (relatorio.FK_RELATORIO_ITEM == 0)
        throw TExceptionErroInterno(
            u"Relatorio não possui FK_RELATORIO_ITEM.\rID: "_s + QString::number(id) + kContate);
    const QString nome = relatorio.PERMISSAO_MODULO.ToString();
    const TSysModulo modulo = nome.isEmpty() ? TSysModulo {} : TPN_ControleUsuario::ProcuraModulo(nome);
    if (modulo.MODULO.ToString().isEmpty())
        throw TExceptionErroInterno(
            QString(u"Modulo do relatório dinâmico não encontrado.\rModulo: "_s + nome + kContate)
                .left(kTamanhoMensagemModulo));
    if (!TPN_ControleUsuario::Permissao(modulo)) {
        TPN_Mensagem::Aviso(u"ACESSO RESTRITO!"_s);
        return;
    }
    // Checked before building, so that no screen is left behind without a window to show it.
    IMainForm &principal = MainFormObrigatorio();
    const QString nomeTela = u"ifSysRelatorio_"_s + QString::number(relatorio.ID);
    TPNForm *tela = TelaAberta(nomeTela);
    if (!tela)
        tela = CriarFormRelatorio(relatorio, nomeTela);
    if (QMdiSubWindow *janela = tela->MdiSubWindow()) {
        // Its tab names it and closes it, as for every screen the main window opens.
        janela->setWindowFlag(Qt::FramelessWindowHint);
        janela->showMaximized();
    }
    principal.AddFormLista(tela);
    principal.SetActiveClose(tela);
    FixAllIconPosition(tela);
    tela->show();
    QCoreApplication::processEvents();
}
