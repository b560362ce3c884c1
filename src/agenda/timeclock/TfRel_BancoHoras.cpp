#include "agenda/timeclock/TfRel_BancoHoras.h"

#include "agenda/timeclock/TDMRel_BancoHorasAnalitico.h"
#include "agenda/timeclock/TDMRel_BancoHorasSintetico.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_BancoHoras> fRel_BancoHoras;

namespace {

constexpr int kStatusAtual = 0;
constexpr int kFuncionarioAtivo = 1;

} // namespace

TfRel_BancoHoras::TfRel_BancoHoras(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_BancoHoras"_s);
    SetCaption(u"Banco de Horas"_s);
    Montar();
    fRel_BancoHoras = this;
}

TfRel_BancoHoras::~TfRel_BancoHoras() = default;

void TfRel_BancoHoras::Montar()
{
    const auto caixa = [](TPNButtonEdit *&pEdit, TPNLabel *&pRotulo, const QString &pNome) {
        return Linha { Kit(pEdit, u"BtnEd_"_s + pNome), Kit(pRotulo, u"Lbl_"_s + pNome).Fator(1) };
    };
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Tipo"_s,
                    Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s)
                        .Itens({ u"Analítico"_s, u"Sintético"_s })
                        .Ocupar(1, 3) },
                { u"Empresa"_s, caixa(BtnEd_Empresa, Lbl_Empresa, u"Empresa"_s).Ocupar(1, 3) },
                { u"Funcionário"_s,
                    caixa(BtnEd_Funcionario, Lbl_Funcionario, u"Funcionario"_s).Ocupar(1, 3) },
                { u"Departamento"_s,
                    caixa(BtnEd_Departamento, Lbl_Departamento, u"Departamento"_s).Ocupar(1, 3) },
                { u"Status"_s,
                    Kit(CmbBox_Status, u"CmbBox_Status"_s)
                        .Itens({ u"Atual"_s, u"Consolidado"_s })
                        .Ocupar(1, 3) },
                { u"Período"_s, Kit(MkEd_DataIni, u"MkEd_DataIni"_s), u"a"_s,
                    Kit(MkEd_DataFim, u"MkEd_DataFim"_s) },
                { u"Status do Funcionário"_s,
                    Kit(CmbBox_StatusFuncionario, u"CmbBox_StatusFuncionario"_s)
                        .Itens({ u"Todos"_s, u"Ativo"_s, u"Inativo"_s })
                        .Ocupar(1, 3) },
            },
            Linha { Estica(), Kit(Btn_Gerar, u"Btn_Gerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarConsulta(BtnEd_Empresa, Lbl_Empresa, [] { return TPN_Consulta::Empresa(QString()); },
        { u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"CHK_EMPRESA ='S'"_s });
    RegistrarConsulta(BtnEd_Funcionario, Lbl_Funcionario,
        [this] { return TPN_Consulta::Funcionario(u"cad.fk_empresa = %1"_s.arg(Chave(BtnEd_Empresa))); },
        { u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"CHK_FUNCIONARIO ='S'"_s });
    RegistrarConsulta(BtnEd_Departamento, Lbl_Departamento,
        [] { return TPN_Consulta::Departamento(QString()); },
        { u"CADASTRO_DEPARTAMENTO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    TPN_Interface::setLink(Lbl_Empresa, BtnEd_Empresa, TRelDinamicoTipoLkp::RelDinTpLkp_Empresa);
    TPN_Interface::setLink(Lbl_Funcionario, BtnEd_Funcionario, TRelDinamicoTipoLkp::RelDinTpLkp_Funcionario);
    // Leaving any of the three boxes with the company empty is refused.
    for (TPNButtonEdit *edit : { BtnEd_Empresa, BtnEd_Funcionario, BtnEd_Departamento })
        edit->OnExit = [this, edit](QObject *) {
            ExitShowPesquisa(edit);
            ConferirEmpresa();
        };
    RegistrarData(MkEd_DataIni);
    RegistrarData(MkEd_DataFim);
    connect(CmbBox_Tipo, &QComboBox::currentIndexChanged, this, [this] { CmbBox_TipoChange(); });
    RegistrarGerar(Btn_Gerar, [this] { Btn_GerarClick(); });
}

void TfRel_BancoHoras::showEvent(QShowEvent *pEvento)
{
    TfRel_::showEvent(pEvento);
    if (!FMostrada) {
        FMostrada = true;
        ExecutarProtegido(this, [this] { FormShow(); });
    }
}

void TfRel_BancoHoras::FormShow()
{
    TPN_Interface::SetFocus(CmbBox_Tipo);
    CmbBox_Tipo->setCurrentIndex(Tp_Analitico);
    CmbBox_TipoChange();
    const TSysCfgGeral &geral = GSysCfg().Geral;
    BtnEd_Empresa->setEnabled(
        geral.ControleEmpresaPadrao == TControlaEmpresaPadrao::TCtlEmp_Usuario_Parametros);
    const int empresa = GSysCfg().Geral.CfgDefault().EmpresaId;
    if (empresa != 0) {
        TPN_Interface::SetValue(BtnEd_Empresa, Variant(empresa));
        ExitShowPesquisa(BtnEd_Empresa);
    }
    for (QWidget *fixo : std::initializer_list<QWidget *> {
             BtnEd_Funcionario, BtnEd_Empresa, BtnEd_Departamento, CmbBox_Status })
        fixo->setEnabled(false);
    CmbBox_Status->setCurrentIndex(kStatusAtual);
    CmbBox_StatusFuncionario->setCurrentIndex(kFuncionarioAtivo);
    const Variant funcionario = TDadosGerais::getInstance().UsuarioAtual().Funcionario;
    if (funcionario.IsNullOrEmpty() || funcionario.AsInteger() == 0)
        return;
    TPN_Interface::SetValue(BtnEd_Funcionario, funcionario);
    ExitShowPesquisa(BtnEd_Funcionario);
    const Variant departamento = TBaseDadosPadrao::BD()->GetLookup(funcionario, u"FK_CADASTRO"_s,
        u"CADASTRO_FUNCIONARIO"_s, u"FK_DEPARTAMENTO"_s, QString(), nullptr, true);
    if (!departamento.IsNullOrEmpty() && departamento.AsInteger() != 0) {
        TPN_Interface::SetValue(BtnEd_Departamento, departamento);
        ExitShowPesquisa(BtnEd_Departamento);
    }
    const Variant empresaFuncionario = TBaseDadosPadrao::BD()->GetLookup(
        funcionario, u"ID"_s, u"CADASTRO"_s, u"FK_EMPRESA"_s, QString(), nullptr, true);
    if (!empresaFuncionario.IsNullOrEmpty() && empresaFuncionario.AsInteger() != 0) {
        TPN_Interface::SetValue(BtnEd_Empresa, empresaFuncionario);
        ExitShowPesquisa(BtnEd_Empresa);
    }
}

// The state of the tallies and the period belong to the analytic report; the state stays
// "Atual" for the employee's own bank.
void TfRel_BancoHoras::CmbBox_TipoChange()
{
    const bool analitico = CmbBox_Tipo->currentIndex() == Tp_Analitico;
    for (QWidget *campo : std::initializer_list<QWidget *> { CmbBox_Status, MkEd_DataIni, MkEd_DataFim })
        campo->setEnabled(analitico);
    CmbBox_Status->setEnabled(false);
    CmbBox_Status->setCurrentIndex(kStatusAtual);
    CmbBox_StatusFuncionario->setCurrentIndex(kFuncionarioAtivo);
}

void TfRel_BancoHoras::ConferirEmpresa()
{
    if (BtnEd_Empresa->text().trimmed().isEmpty())
        throw TExceptionValidacao(u"Selecione uma empresa"_s);
}

TDate TfRel_BancoHoras::DataDigitada(TPNMaskEdit *pEdit)
{
    if (DataVazia(pEdit))
        return 0;
    const TDate data = Data(pEdit);
    if (data == 0) {
        pEdit->setFocus();
        throw TExceptionValidacao(u"Data invalida!"_s);
    }
    return data;
}

void TfRel_BancoHoras::Btn_GerarClick()
{
    if (Chave(BtnEd_Empresa) == 0)
        throw TExceptionValidacao(u"Selecione a empresa"_s);
    // An empty employee means every employee: this screen reports only the user's own bank.
    if (Chave(BtnEd_Funcionario) == 0)
        throw TExceptionValidacao(
            u"Usuário sem funcionário vinculado: o banco de horas é emitido apenas para o "
            "próprio funcionário."_s);
    if (CmbBox_Tipo->currentIndex() == Tp_Analitico) {
        auto modulo = std::make_unique<TDMRel_BancoHorasAnalitico>();
        modulo->DataIni = DataDigitada(MkEd_DataIni);
        modulo->DataFim = DataDigitada(MkEd_DataFim);
        modulo->Funcionario = Chave(BtnEd_Funcionario);
        modulo->Departamento = Chave(BtnEd_Departamento);
        modulo->Empresa = Chave(BtnEd_Empresa);
        modulo->Status = quint8(CmbBox_Status->currentIndex());
        modulo->StatusFuncionario = quint8(CmbBox_StatusFuncionario->currentIndex());
        modulo->Gerar();
        modulo.release();
        return;
    }
    auto modulo = std::make_unique<TDMRel_BancoHorasSintetico>();
    modulo->Funcionario = Chave(BtnEd_Funcionario);
    modulo->Departamento = Chave(BtnEd_Departamento);
    modulo->Empresa = Chave(BtnEd_Empresa);
    modulo->StatusFuncionario = quint8(CmbBox_StatusFuncionario->currentIndex());
    modulo->Gerar();
    modulo.release();
}
