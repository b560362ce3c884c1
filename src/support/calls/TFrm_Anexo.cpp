#include "support/calls/TFrm_Anexo.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TField.h"
#include "support/calls/TCad_ChamadoTecnico.h"
#include "support/desk/TAnexosSuporte.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

const QString kSemAnexo = u"Não há anexo!"_s;

bool TemLinha(const TCad_ChamadoTecnicoAnexo *pAnexo)
{
    const TAbsDtSet *linhas = pAnexo ? pAnexo->DtSet() : nullptr;
    return linhas && linhas->Active() && !linhas->IsEmpty();
}

} // namespace

TFrm_Anexo::TFrm_Anexo(QWidget *pParent)
    : TPNFrame(pParent)
{
    setObjectName(u"Frm_Anexo"_s);
    Montar(this,
        Coluna {
            Kit(Shp_Topo, u"Shp_Topo"_s).Com([](TPNShape &pForma) { pForma.setFixedHeight(3); }),
            TAnexosSuporte::Botoes(Btn_AnexoAbrir, Btn_AnexoDownload, Btn_AnexoExcluir, Btn_Anexar, Btn_ColarAnexo),
            Kit(DBGrd_Anexos, u"DBGrd_Anexos"_s).Com(TPNGrid::SomenteLeitura).Fator(1),
        });
    TPN_Botao::LigarClique(Btn_Anexar, this, [this] { Btn_AnexarClick(); });
    TPN_Botao::LigarClique(Btn_ColarAnexo, this, [this] { Btn_ColarAnexoClick(); });
    TPN_Botao::LigarClique(Btn_AnexoAbrir, this, [this] { Btn_AnexoAbrirClick(); });
    TPN_Botao::LigarClique(Btn_AnexoDownload, this, [this] { Btn_AnexoDownloadClick(); });
    TPN_Botao::LigarClique(Btn_AnexoExcluir, this, [this] { Btn_AnexoExcluirClick(); });
    connect(DBGrd_Anexos, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { Btn_AnexoAbrirClick(); }); });
}

void TFrm_Anexo::SetFields(TBaseSistema *pMaster)
{
    FAnexo = TBaseSistema::Create<TCad_ChamadoTecnicoAnexo>(pMaster ? static_cast<QObject *>(pMaster) : this);
    TPNGridDataLink::Ligar(
        DBGrd_Anexos, FAnexo->DataSource(), { u"DESCRICAO"_s, u"LKP_USUARIO"_s, u"DATA_HORA"_s })
        ->DefinirColunas({ { u"DESCRICAO"_s, u"Anexo"_s, 250 }, { u"LKP_USUARIO"_s, u"Usuário"_s, 250 },
            { u"DATA_HORA"_s, u"DataHora"_s, 150 } });
}

void TFrm_Anexo::HabilitaForm(bool pEnabled)
{
    for (TPNButton *botao : { Btn_AnexoExcluir, Btn_Anexar, Btn_ColarAnexo })
        botao->setEnabled(pEnabled);
}

void TFrm_Anexo::AtualizaCaption()
{
    TPNPageControl *paginas = FTabSheet ? FTabSheet->PageControl() : nullptr;
    if (!paginas || !FAnexo)
        return;
    paginas->setTabText(paginas->indexOf(FTabSheet), TAnexosSuporte::Caption(*FAnexo));
}

QString TFrm_Anexo::RelatorioProblemas(const QList<std::pair<QString, QString>> &pProblemas)
{
    QStringList partes;
    for (const auto &[mensagem, arquivo] : pProblemas)
        partes << mensagem + u": \r"_s + arquivo;
    return partes.join(u"\r\r"_s);
}

void TFrm_Anexo::AnexarArquivo(const QString &pArquivo)
{
    TAnexosSuporte::IncluirLinha(*FAnexo, [this, &pArquivo] { FAnexo->NewFile(pArquivo); });
}

void TFrm_Anexo::Btn_AnexarClick()
{
    const QStringList arquivos = TDialogoArquivo::AbrirVarios(QString(), u"Anexos|*.*"_s, this);
    if (arquivos.isEmpty())
        return;
    const auto legenda = qScopeGuard([this] { AtualizaCaption(); });
    QList<std::pair<QString, QString>> problemas;
    for (const QString &arquivo : arquivos) {
        if (!QFileInfo(arquivo).isFile()) {
            problemas.append({ u"Arquivo não encontrado"_s, arquivo });
            continue;
        }
        try {
            AnexarArquivo(arquivo);
        } catch (const Exception &E) {
            problemas.append({ E.Message(), arquivo });
        }
    }
    if (!problemas.isEmpty())
        throw TExceptionValidacao(RelatorioProblemas(problemas));
}

void TFrm_Anexo::Btn_ColarAnexoClick()
{
    const auto depois = qScopeGuard([this] {
        TPN_Interface::SetFocus(Btn_ColarAnexo);
        AtualizaCaption();
    });
    TAnexosSuporte::ColarImagem([this](const QString &pArquivo) {
        TPN_Anexo::VerificaTamanhoMaximo(pArquivo);
        AnexarArquivo(pArquivo);
    });
}

// The copy lives in a private folder of its own that goes with the frame.
void TFrm_Anexo::Btn_AnexoAbrirClick()
{
    if (!TemLinha(FAnexo) || FAnexo->Campo(u"ANEXO"_s)->IsNull())
        throw TExceptionValidacao(kSemAnexo);
    TPN_Anexo::AbrirAnexo(
        FAnexo->Campo(u"ANEXO"_s)->AsBytes(), FAnexo->Campo(u"DESCRICAO"_s)->AsString(), this);
}

void TFrm_Anexo::Btn_AnexoDownloadClick()
{
    if (!FAnexo)
        throw TExceptionValidacao(kSemAnexo);
    TAnexosSuporte::Download(*FAnexo);
}

void TFrm_Anexo::Btn_AnexoExcluirClick()
{
    const auto legenda = qScopeGuard([this] { AtualizaCaption(); });
    if (!TemLinha(FAnexo))
        throw TExceptionValidacao(kSemAnexo);
    TPN_Anexo::ExigirDono(
        *FAnexo->Campo(u"FK_USUARIO"_s), u"Não é possivel excluir um registro de outro usuario!"_s);
    if (TPN_Mensagem::Confirmacao(u"Deseja realmente excluir o Anexo?"_s))
        FAnexo->Excluir();
}
