#include "support/history/TDadosSuporte.h"

#include "customers/TCad_CadastroFuncionamento.h"
#include "data/TAbsDtSet.h"
#include "data/TBasePesquisa.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "widgets/TPNForm.h"
#include "support/customer/TClienteSuporteFuncionamento.h"
#include "support/desk/TAnexosSuporte.h"
#include "support/desk/TTagsSuporte.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "support/tickets/TCad_NovoSuporteAtendimento.h"
#include "support/tickets/TNovoSuporteTextos.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

void Desabilitado(QWidget &pControle)
{
    pControle.setEnabled(false);
}

// A disabled edit named after its field.
TKit<TPNEdit> Campo(const QString &pCampo)
{
    return Kit<TPNEdit>(u"DBEd_"_s + pCampo).Com(Desabilitado);
}

} // namespace

namespace TGradesSuporte {

void Ligar(TPNGrid *pGrade, TAbsDtSrc *pFonte, const QList<TPNGridColuna> &pColunas)
{
    QStringList campos;
    for (const TPNGridColuna &coluna : pColunas)
        campos << coluna.FieldName;
    TPNGridDataLink::Ligar(pGrade, pFonte, campos)->DefinirColunas(pColunas);
}

} // namespace TGradesSuporte

TDadosSuporte::TDadosSuporte(TPNForm &pTela, const TOpcoes &pOpcoes)
    : TPNFrame(&pTela)
{
    setObjectName(u"Frm_DadosSuporte"_s);
    FCadastro = TBaseSistema::Create<TCad_NovoSuporte>(&pTela);
    FCadastroAtendimento = TBaseSistema::Create<TCad_NovoSuporteAtendimento>(FCadastro);
    FCadastroAnexo = TBaseSistema::Create<TCad_NovoSuporteAnexo>(FCadastro);
    FConsultaAtendimento = TBasePesquisa::Create<TCns_NovoSuporteAtendimento>(&pTela);
    if (pOpcoes.Horario)
        FCadastroHorario = TBaseSistema::Create<TCad_CadastroFuncionamento>(FCadastro);
    Montar(pOpcoes);
    Ligar(pOpcoes);
}

void TDadosSuporte::Montar(const TOpcoes &pOpcoes)
{
    std::vector<std::vector<TItem>> cabecalho {
        { u"Empresa"_s, Kit<TPNLabel>(u"DBLbl_Empresa"_s), Kit<TPNLabel>(u"DBLbl_LkpEmpresa"_s),
            Kit(DBLbl_TipoAtendimento, u"DBLbl_TipoAtendimento"_s),
            Kit<TPNLabel>(u"DBLbl_GrupoEmpresa"_s).Ocupar(1, 2) },
        { u"Procotolo"_s, Campo(u"PROTOCOLO"_s), u"Departamento"_s, Campo(u"LKP_DEPARTAMENTO"_s), u"Status"_s,
            Campo(u"STATUS"_s) },
        { u"Rep. Franquia"_s, Campo(u"REPLICACAO_FRANQUIA"_s), u"Replicação"_s, Campo(u"REPL_TIPO"_s),
            u"Contato"_s, Campo(u"CONTATO"_s) },
        { u"Assunto"_s, Campo(u"ASSUNTO"_s).Ocupar(1, 3), u"Grau"_s, Campo(u"GRAU"_s) },
        { u"Problema"_s,
            Kit<TPNMemo>(u"DBMm_Problema"_s)
                .Com([](TPNMemo &pMemo) { pMemo.setReadOnly(true); })
                .Ocupar(1, 3),
            u"Tag"_s, Kit(Mult_Tags, u"Mult_Tags"_s) },
        { u"Acesso Rmto"_s, Campo(u"ACESSO_REMOTO"_s), u"Dt Inicio"_s, Campo(u"DATA_INICIAL"_s), u"Dt Fim"_s,
            Campo(u"DATA_FINAL"_s) },
    };
    if (pOpcoes.Contato)
        cabecalho.push_back({ u"WhatsApp"_s, Campo(u"WHATSAPP"_s), u"E-Mail"_s,
            Campo(u"CONTATO_E_MAIL"_s).Com([](TPNEdit &pEdit) {
                QPalette paleta = pEdit.palette();
                paleta.setColor(QPalette::Text, Qt::blue);
                pEdit.setPalette(paleta);
                QFont fonte = pEdit.font();
                fonte.setUnderline(true);
                pEdit.setFont(fonte);
            }),
            Vazio().Ocupar(1, 2) });
    if (pOpcoes.Contatado)
        cabecalho.push_back({ u"Contatado Por"_s,
            Kit<TPNComboBox>(u"DBCmbBox_Contatado"_s).Itens(TNovoSuporteTextos::Contatos()).Com(Desabilitado),
            u"Protocolo WhatsApp"_s, Campo(u"PROTOCOLO_WHATSAPP"_s), Vazio().Ocupar(1, 2) });
    const auto rotulo = [](const QString &pNome) { return Kit<TPNLabel>(pNome); };
    TPN_Layout::Montar(this,
        Coluna {
            Kit<TPNPanel>(u"Pn_Cabecalho"_s).Conteudo(Grade(std::move(cabecalho))),
            Linha { Estica(), Kit(Btn_Finalizar, u"Btn_Finalizar"_s).Texto(u"Finalizar [F10]"_s) },
            Kit(PgCtrl_Informacoes, u"PgCtrl_Informacoes"_s)
                .Paginas({
                    Pagina(TabSht_Atendimento, u"TabSht_Atendimento"_s, u"Atendimento"_s,
                        Coluna {
                            Formulario {
                                { u"Suporte"_s, rotulo(u"DBLbl_SuporteAtndmnt"_s) },
                                { u"Departamento"_s, rotulo(u"DBLbl_DepartamentoAtndmnt"_s) },
                                { u"Grau"_s, rotulo(u"DBLbl_GrauAtndmnt"_s) },
                                { u"Dt Inicio"_s, rotulo(u"DBLbl_DtInicioAtndmnt"_s) },
                                { u"Análise"_s, Kit(DBMm_AnaliseAtndmnt, u"DBMm_AnaliseAtndmnt"_s) },
                            },
                            Kit(DBCtrl_Historico, u"DBCtrl_Historico"_s)
                                .Com(TPNGrid::SomenteLeitura)
                                .Fator(1),
                        }),
                    Pagina(TabSht_Anexos, u"TabSht_Anexos"_s, u"Anexos(0)"_s,
                        Coluna {
                            Linha {
                                Kit(Btn_AnexoAbrir, u"Btn_AnexoAbrir"_s).Texto(u"Abrir Anexo"_s),
                                Kit(Btn_AnexoDownload, u"Btn_AnexoDownload"_s).Texto(u"Download Anexo"_s),
                                Estica(),
                            },
                            Kit(DBGrd_Anexos, u"DBGrd_Anexos"_s).Com(TPNGrid::SomenteLeitura).Fator(1),
                        }),
                })
                .Fator(1),
        });
    if (FCadastroHorario) {
        Frm_Horario = new TClienteSuporteFuncionamento(*FCadastroHorario);
        TabSht_Horario = new TPNTabSheet;
        TabSht_Horario->setObjectName(u"TabSht_Horario"_s);
        TPN_Layout::Montar(*this, TabSht_Horario, Coluna { TItem(Frm_Horario).Fator(1) });
        PgCtrl_Informacoes->addTab(TabSht_Horario, u"Horario Funcionamento"_s);
    }
    Btn_Finalizar->setVisible(false);
    if (!pOpcoes.Finalizar)
        Btn_Finalizar->setEnabled(false);
    Mult_Tags->SetEnabled(false);
    HabilitaAnalise(false);
}

void TDadosSuporte::Ligar(const TOpcoes &pOpcoes)
{
    TAbsDtSrc *ticket = FCadastro->DataSource();
    QList<std::pair<QString, QString>> campos {
        { u"FK_EMPRESA"_s, u"DBLbl_Empresa"_s },
        { u"LKP_EMPRESA"_s, u"DBLbl_LkpEmpresa"_s },
        { u"LKP_TIPO_ATENDIMENTO"_s, u"DBLbl_TipoAtendimento"_s },
        { u"LKP_CADASTRO_GRUPO"_s, u"DBLbl_GrupoEmpresa"_s },
        { u"PROBLEMA"_s, u"DBMm_Problema"_s },
    };
    for (const char *campo : { "PROTOCOLO", "LKP_DEPARTAMENTO", "STATUS", "REPLICACAO_FRANQUIA", "REPL_TIPO",
             "CONTATO", "ASSUNTO", "GRAU", "ACESSO_REMOTO", "DATA_INICIAL", "DATA_FINAL" })
        campos.append({ QString::fromLatin1(campo), u"DBEd_"_s + QString::fromLatin1(campo) });
    if (pOpcoes.Contato)
        campos << std::pair { u"WHATSAPP"_s, u"DBEd_WHATSAPP"_s }
               << std::pair { u"CONTATO_E_MAIL"_s, u"DBEd_CONTATO_E_MAIL"_s };
    if (pOpcoes.Contatado)
        campos << std::pair { u"CONTATADO_POR"_s, u"DBCmbBox_Contatado"_s }
               << std::pair { u"PROTOCOLO_WHATSAPP"_s, u"DBEd_PROTOCOLO_WHATSAPP"_s };
    for (const auto &[campo, controle] : std::as_const(campos))
        TPN_Interface::SetField(ticket, { campo }, findChild<QWidget *>(controle));
    TAbsDtSrc *intervalo = FCadastroAtendimento->DataSource();
    const std::pair<const char *, const char *> doIntervalo[] = {
        { "LKP_TECNICO", "DBLbl_SuporteAtndmnt" },
        { "LKP_DEPARTAMENTO", "DBLbl_DepartamentoAtndmnt" },
        { "GRAU", "DBLbl_GrauAtndmnt" },
        { "DATA_INICIAL", "DBLbl_DtInicioAtndmnt" },
        { "SOLUCAO", "DBMm_AnaliseAtndmnt" },
    };
    for (const auto &[campo, controle] : doIntervalo)
        TPN_Interface::SetField(
            intervalo, { QString::fromLatin1(campo) }, findChild<QWidget *>(QString::fromLatin1(controle)));
    TGradesSuporte::Ligar(DBCtrl_Historico, FConsultaAtendimento->DataSource(),
        { { u"LKP_TECNICO"_s, u"Suporte"_s }, { u"LKP_DEPARTAMENTO"_s, u"Departamento"_s },
            { u"GRAU"_s, u"Grau"_s }, { u"DATA_INICIAL"_s, u"Dt Inicio"_s },
            { u"SOLUCAO"_s, u"Análise"_s } });
    TGradesSuporte::Ligar(DBGrd_Anexos, FCadastroAnexo->DataSource(),
        { { u"DESCRICAO"_s, u"Anexo"_s }, { u"LKP_USUARIO"_s, u"Usuário"_s },
            { u"DATE_TIME"_s, u"DataHora"_s } });
    TPN_Botao::LigarClique(
        Btn_AnexoAbrir, this, [this] { TAnexosSuporte::Abrir(*FCadastroAnexo, SemAnexo); });
    TPN_Botao::LigarClique(Btn_AnexoDownload, this, [this] { TAnexosSuporte::Download(*FCadastroAnexo); });
}

void TDadosSuporte::CarregarSuporte(int pSuporteID)
{
    FCadastro->LoadFromDBChildrens({ Variant(pSuporteID) });
    FCadastroAtendimento->DtSet()->First();
    FConsultaAtendimento->Fechar(true);
    const TField &cliente = *FCadastro->Campo(u"FK_EMPRESA"_s);
    // Loaded with the ticket by the ticket's own key; the customer's key is the one that holds.
    if (FCadastroHorario) {
        FCadastroHorario->LoadFromDB({ cliente.IsNull() ? Variant(0) : Variant(cliente.AsInteger()) });
        FCadastroHorario->DtSet()->First();
        Frm_Horario->Mostrar();
    }
    if (!cliente.IsNull()) {
        FConsultaAtendimento->SuporteID = FCadastro->Campo(u"ID"_s)->AsInteger();
        const TAbsDtSet &intervalos = *FCadastroAtendimento->DtSet();
        FConsultaAtendimento->AtendimentoDif
            = intervalos.IsEmpty() ? 0 : FCadastroAtendimento->Campo(u"ID"_s)->AsInteger();
        FConsultaAtendimento->Abrir();
        FConsultaAtendimento->DtSet()->First();
    }
    Mult_Tags->Clear();
    if (pSuporteID != 0)
        TTagsSuporte::Carregar(*Mult_Tags, FCadastro->Campo(u"TAG"_s)->AsString());
    HabilitaAnalise(false);
    Btn_Finalizar->setVisible(false);
}

bool TDadosSuporte::CarregarLinha(TBasePesquisaCursor &pConsulta)
{
    const TDataSet *linhas = pConsulta.DtSet();
    if (!linhas->Active() || linhas->IsEmpty())
        return false;
    CarregarSuporte(pConsulta.Campo(u"ID"_s)->AsInteger());
    AtualizaCaption();
    return true;
}

void TDadosSuporte::AtualizaCaption()
{
    PgCtrl_Informacoes->setTabText(
        PgCtrl_Informacoes->indexOf(TabSht_Anexos), TAnexosSuporte::Caption(*FCadastroAnexo));
}

void TDadosSuporte::AtualizaCorTipoAtendimento()
{
    const TField &tipo = *FCadastro->Campo(u"LKP_TIPO_ATENDIMENTO"_s);
    const bool preferencial
        = !tipo.IsNull() && tipo.AsInteger() == int(TAtendimentoTipo::AtendTp_Preferencial);
    QPalette paleta = DBLbl_TipoAtendimento->palette();
    paleta.setColor(QPalette::WindowText, preferencial ? Qt::blue : Qt::black);
    DBLbl_TipoAtendimento->setPalette(paleta);
}

void TDadosSuporte::HabilitaAnalise(bool pEditavel)
{
    DBMm_AnaliseAtndmnt->setReadOnly(!pEditavel);
}
