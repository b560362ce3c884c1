#include "reports/TfExp_LayoutDinamico.h"

#include "core/TExceptions.h"
#include "core/TRelatorioDinamicoModelo.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "reports/TCaixasConsulta.h"
#include "reports/TExp_LayoutDinamico.h"
#include "reports/TOtr_LayoutDinamicoPath.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QCloseEvent>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSysInfo>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfExp_LayoutDinamico> fExp_LayoutDinamico;

namespace {

using M = TRelatorioDinamicoModelo;

// The rows of pSql on the default database, its first column and, when asked, its second.
QList<QPair<Variant, Variant>> Ler(const QString &pSql, const QList<QPair<QString, Variant>> &pParametros)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    return EmTransacao(*transacao, [&] {
        consulta->SQL().SetText(pSql);
        for (const auto &[nome, valor] : pParametros)
            consulta->ParamByName(nome).SetValue(valor);
        consulta->Open();
        QList<QPair<Variant, Variant>> linhas;
        for (consulta->First(); !consulta->Eof(); consulta->Next())
            linhas.append({ consulta->Fields(0)->AsVariant(),
                consulta->FieldCount() > 1 ? consulta->Fields(1)->AsVariant() : Variant() });
        consulta->Close();
        return linhas;
    });
}

QStringList Ordenados(QStringList pTextos)
{
    std::sort(pTextos.begin(), pTextos.end(),
        [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    return pTextos;
}

QStringList NomesDasPastas(int pPai)
{
    QStringList nomes;
    for (const auto &linha :
        Ler(u"select distinct DESCRICAO from SYS_RELATORIO_PASTA where PARENT_ID = :PAI"_s,
            { { u"PAI"_s, Variant(pPai) } }))
        if (!linha.first.IsNullOrEmpty())
            nomes << linha.first.AsString();
    return Ordenados(nomes);
}

QStringList TextosDeTodosOsModelos()
{
    QStringList textos;
    for (int modelo = 0; modelo < EnumCount<M>; ++modelo)
        textos << TextoModelo(static_cast<M>(modelo));
    return Ordenados(textos);
}

TCaixasConsulta::TDescricao DescricaoDoLayout(bool pRelatorio)
{
    return { pRelatorio ? u"SYS_RELATORIO"_s : u"SYS_RELATORIO_ITEM"_s, u"ID"_s, u"DESCRICAO"_s, QString(),
        false };
}

} // namespace

TfExp_LayoutDinamico::TfExp_LayoutDinamico(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fExp_LayoutDinamico"_s);
    SetCaption(u"Transfere Layout Dinamico"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(640, 420);
    FExp_LayoutDinamico = new TExp_LayoutDinamico(this);
    FCaixas = new TCaixasConsulta(this);
    Montagem();
    LigarAcoes();
    const QString computador = QSysInfo::machineHostName();
    if (!computador.isEmpty())
        Ed_IP->setText(computador + u'.' + TExp_LayoutDinamico::DominioInterno());
}

TfExp_LayoutDinamico::~TfExp_LayoutDinamico() = default;

void TfExp_LayoutDinamico::Montagem()
{
    Montar(this,
        Coluna {
            Kit(Grp_Layout, u"Grp_Layout"_s)
                .Titulo(u"Layout"_s)
                .Conteudo(Formulario {
                    { u"Empresa"_s, Kit(CmbBox_Empresa, u"CmbBox_Empresa"_s) },
                    { u"Gênero"_s, Kit(CmbBox_Genero, u"CmbBox_Genero"_s) },
                    { u"Modelo"_s, Kit(CmbBox_Modelo, u"CmbBox_Modelo"_s) },
                    { u"Layout"_s,
                        Linha { Kit(BtnEd_Layout, u"BtnEd_Layout"_s),
                            Kit(Lbl_Layout, u"Lbl_Layout"_s).Fator(1) } },
                }),
            Kit(Grp_Destino, u"Grp_Destino"_s)
                .Titulo(u"Base de Destino "_s)
                .Conteudo(Formulario {
                    { u"IP"_s, Kit(Ed_IP, u"Ed_IP"_s) },
                    { u"Alias"_s, Kit(Ed_Alias, u"Ed_Alias"_s) },
                    { u"Usuário"_s, Kit(Ed_Usuario, u"Ed_Usuario"_s).Texto(u"SYSDBA"_s) },
                    { u"Senha"_s, Kit(Ed_Senha, u"Ed_Senha"_s) },
                    { u"Porta"_s, Kit(Ed_Porta, u"Ed_Porta"_s).Texto(u"7000"_s) },
                    { u"Usuário Sistema"_s,
                        Kit(Ed_UsuarioSistema, u"Ed_UsuarioSistema"_s).Com(MaiusculasAoDigitar) },
                    { u"Senha"_s, Kit(Ed_SenhaSistema, u"Ed_SenhaSistema"_s) },
                }),
            Linha {
                Kit(Btn_Conectar, u"Btn_Conectar"_s).Texto(u"Conectar"_s),
                Kit(Btn_Desconectar, u"Btn_Desconectar"_s).Texto(u"Desconectar"_s),
                Estica(),
                Kit(Btn_Transferir, u"Btn_Transferir"_s).Texto(u"Transferir Layout"_s),
            },
            Estica(),
        });
    Ed_Senha->setEchoMode(QLineEdit::Password);
    Ed_SenhaSistema->setEchoMode(QLineEdit::Password);
    Ed_Senha->setText(GetSenhaPadraoBanco());
}

void TfExp_LayoutDinamico::LigarAcoes()
{
    FCaixas->Registrar(
        BtnEd_Layout, Lbl_Layout, [this] { return PesquisarLayout(); }, DescricaoDoLayout(false));
    TPN_Botao::LigarClique(Btn_Conectar, this, [this] { Btn_ConectarClick(); });
    TPN_Botao::LigarClique(Btn_Desconectar, this, [this] { Btn_DesconectarClick(); });
    TPN_Botao::LigarClique(Btn_Transferir, this, [this] { Btn_TransferirClick(); });
    CmbBox_Empresa->OnExit = [this](QObject *) { CmbBox_EmpresaExit(); };
    CmbBox_Modelo->OnExit = [this](QObject *) { CmbBox_ModeloExit(); };
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

void TfExp_LayoutDinamico::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (pEvento->spontaneous())
        return;
    TPN_Interface::SetupInterface(this);
    CmbBox_Modelo->clear();
    CmbBox_Modelo->addItems(TextosDeTodosOsModelos());
    CmbBox_Modelo->setCurrentIndex(0);
    PreencherEmpresas();
    TPN_Interface::SetFocus(CmbBox_Empresa);
    SetConectado(false);
}

void TfExp_LayoutDinamico::closeEvent(QCloseEvent *pEvento)
{
    FExp_LayoutDinamico->EsquecerLogin();
    Ed_SenhaSistema->clear();
    TBaseDadosPadrao::BD()->SetUserContexto();
    TPNForm::closeEvent(pEvento);
}

void TfExp_LayoutDinamico::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(Sender, Key, Shift, false);
}

void TfExp_LayoutDinamico::SetConectado(bool pConectado)
{
    for (QWidget *controle : std::initializer_list<QWidget *> { Btn_Conectar, Ed_IP, Ed_Alias, Ed_Usuario,
             Ed_Senha, Ed_Porta, Ed_UsuarioSistema, Ed_SenhaSistema })
        controle->setEnabled(!pConectado);
    for (QWidget *controle : std::initializer_list<QWidget *> { Btn_Desconectar, Btn_Transferir, Grp_Layout })
        controle->setEnabled(pConectado);
    if (pConectado)
        return;
    // The typed passwords are not kept beyond the login they served.
    FExp_LayoutDinamico->EsquecerLogin();
    Ed_Senha->setText(GetSenhaPadraoBanco());
    Ed_SenhaSistema->clear();
}

void TfExp_LayoutDinamico::PreencherEmpresas()
{
    CmbBox_Empresa->clear();
    CmbBox_Empresa->addItems(NomesDasPastas(0));
    if (CmbBox_Empresa->count() == 0)
        return;
    CmbBox_Empresa->setCurrentIndex(0);
    CmbBox_EmpresaExit();
}

void TfExp_LayoutDinamico::CmbBox_EmpresaExit()
{
    if (CmbBox_Empresa->count() == 0)
        return;
    CmbBox_Genero->clear();
    if (const int empresa = PastaEmpresa(); empresa != 0)
        CmbBox_Genero->addItems(NomesDasPastas(empresa));
}

void TfExp_LayoutDinamico::CmbBox_ModeloExit()
{
    ModeloPorTexto(CmbBox_Modelo->currentText(), FExp_LayoutDinamico->FModelo);
    FCaixas->DefinirDescricao(BtnEd_Layout, DescricaoDoLayout(ExportaRelatorio()));
}

int TfExp_LayoutDinamico::PastaEmpresa() const
{
    return PastaPorNome(0, CmbBox_Empresa->currentText());
}

int TfExp_LayoutDinamico::PastaGenero() const
{
    const int empresa = PastaEmpresa();
    return empresa == 0 ? 0 : PastaPorNome(empresa, CmbBox_Genero->currentText());
}

bool TfExp_LayoutDinamico::ExportaRelatorio()
{
    return FExp_LayoutDinamico->FModelo == M::TRDinTp_RelatorioDinamico && FExp_LayoutDinamico->Logado()
        && FExp_LayoutDinamico->VerificaTabelaRelDinamico();
}

int TfExp_LayoutDinamico::PesquisarLayout()
{
    const int genero = PastaGenero();
    if (genero == 0)
        return 0;
    if (ExportaRelatorio())
        return TPN_Consulta::RelatorioDinamico(u"(not FK_RELATORIO_ITEM is null)"_s);
    return TPN_Consulta::LayoutDinamico(u"(FK_SYS_RELATORIO_PASTA = %1) and (MODELO = %2)"_s.arg(genero).arg(
        static_cast<int>(FExp_LayoutDinamico->FModelo)));
}

void TfExp_LayoutDinamico::LoadRelatorio(int pLayout)
{
    const QString textoRelatorio = TextoModelo(M::TRDinTp_RelatorioDinamico);
    CmbBox_Modelo->setCurrentIndex(CmbBox_Modelo->findText(textoRelatorio));
    FExp_LayoutDinamico->FModelo = M::TRDinTp_RelatorioDinamico;
    const auto empresa = Ler(u"select C.DESCRICAO from SYS_RELATORIO_ITEM I "
                             "join SYS_RELATORIO_PASTA K on K.ID = I.FK_SYS_RELATORIO_PASTA "
                             "join SYS_RELATORIO_PASTA C on C.ID = K.PARENT_ID where I.ID = :LAYOUT"_s,
        { { u"LAYOUT"_s, Variant(pLayout) } });
    if (!empresa.isEmpty())
        CmbBox_Empresa->setCurrentIndex(CmbBox_Empresa->findText(empresa.first().first.AsString()));
    CmbBox_EmpresaExit();
    CmbBox_Genero->setCurrentIndex(CmbBox_Genero->findText(textoRelatorio));
    FCaixas->DefinirDescricao(BtnEd_Layout, DescricaoDoLayout(true));
    const auto relatorio = Ler(
        u"select first 1 ID, DESCRICAO from SYS_RELATORIO where FK_RELATORIO_ITEM = :LAYOUT order by ID"_s,
        { { u"LAYOUT"_s, Variant(pLayout) } });
    BtnEd_Layout->clear();
    Lbl_Layout->clear();
    if (relatorio.isEmpty())
        return;
    BtnEd_Layout->setText(relatorio.first().first.AsString());
    Lbl_Layout->setText(relatorio.first().second.AsString());
}

void TfExp_LayoutDinamico::Btn_ConectarClick()
{
    bool numero = false;
    const int porta = Ed_Porta->text().trimmed().toInt(&numero);
    if (!numero)
        throw TExceptionValidacao(u"'%1' não é uma porta válida!"_s.arg(Ed_Porta->text()));
    if (FExp_LayoutDinamico->SetConection(Ed_IP->text().trimmed(), Ed_Alias->text().trimmed(),
            Ed_Usuario->text().trimmed(), Ed_Senha->text(), porta, Ed_UsuarioSistema->text().trimmed(),
            Ed_SenhaSistema->text()))
        SetConectado(true);
}

void TfExp_LayoutDinamico::Btn_DesconectarClick()
{
    SetConectado(false);
}

void TfExp_LayoutDinamico::Btn_TransferirClick()
{
    if (BtnEd_Layout->text().trimmed().isEmpty())
        throw TExceptionValidacao(u"É necessário ter um Layout Selecionado!"_s);
    // The export forgets the login, whatever its outcome: a next one logs in again.
    const auto desconectar = qScopeGuard([this] { SetConectado(false); });
    FExp_LayoutDinamico->Execute(TCaixasConsulta::Chave(BtnEd_Layout));
}
