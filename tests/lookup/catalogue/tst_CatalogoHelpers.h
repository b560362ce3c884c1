#pragma once
// The catalogue tests step in where a member hands its definition to the dialog: they keep a
// copy of each definition and answer with a scripted result, no window involved.

#include "lookup/TConsultaCondicao.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TExecutorConsulta.h"

#include <QList>
#include <QStringList>

#include <deque>

namespace TestCatalogo {

// What a member built, as the tests compare it.
struct TVista {
    TConsultaDef Definicao;
    QStringList Colunas; // "caption|field|width"
    QStringList Filtros; // "caption|field|sql|kind|mask"
    TArrayOfConsultaFiltro FiltrosDef;
    QStringList Textos; // fields with a display hook
    bool ConsultaAutomatico = false;
    bool DestacarNegativado = false;
    bool DestacarProdutoPrincipal = false;
    bool DestacarMediator = false;
    TPN_Interface::TDrawColumnCell Pintor;
    TAbsTransaction *Transacao = nullptr;

    // The statement the classic dialog opens before the user filters.
    QString SQL() const
    {
        const TCondicaoConsulta condicao
            = TConsultaCondicao::Montar(Definicao.SQLFiltro, nullptr, {}, {}, TRegrasCondicao::Classica());
        return TConsultaCondicao::MontarSQL(Definicao, condicao.Filtro, TRegrasCondicao::Classica());
    }
};

inline TVista Ver(const TConsultaGenerica &pConsulta, TAbsTransaction *pTransacao)
{
    TVista vista;
    vista.Definicao = pConsulta.vDefinicao;
    for (const TConsultaColuna &coluna : pConsulta.Colunas())
        vista.Colunas << QStringList { coluna.Caption, coluna.Field, QString::number(coluna.Width) }.join(
            u'|');
    for (const TConsultaFiltro &filtro : pConsulta.Filtros())
        vista.Filtros << QStringList { filtro.Descricao, filtro.Field, filtro.FieldSQL,
            QString::number(int(filtro.TipoFiltro)), filtro.Mascara }
                             .join(u'|');
    vista.FiltrosDef = pConsulta.Filtros();
    for (const TGetTextRecord &texto : pConsulta.GetTexts())
        vista.Textos << texto.Field;
    vista.ConsultaAutomatico = pConsulta.ConsultaAutomatico;
    vista.DestacarNegativado = pConsulta.DestacarNegativado;
    vista.DestacarProdutoPrincipal = pConsulta.DestacarProdutoPrincipal;
    vista.DestacarMediator = pConsulta.DestacarMediator;
    vista.Pintor = pConsulta.FDBGridDrawColumnCell;
    vista.Transacao = pTransacao;
    return vista;
}

// Installed for its lifetime: every lookup is recorded and answered with the next scripted
// result (unassigned once the script is used up, as when the user leaves without choosing).
class TCaptura {
public:
    TCaptura()
        : FSubstituto([this](TConsultaGenerica &pConsulta, TAbsTransaction *pTransacao) {
            Vistas << Ver(pConsulta, pTransacao);
            if (FRespostas.empty())
                return Variant();
            Variant resposta = FRespostas.front();
            FRespostas.pop_front();
            return resposta;
        })
    {
    }

    void Responder(const Variant &pResposta) { FRespostas.push_back(pResposta); }
    const TVista &Ultima() const { return Vistas.last(); }

    QList<TVista> Vistas;

private:
    std::deque<Variant> FRespostas;
    TExecutorConsulta::TSubstituto FSubstituto;
};

} // namespace TestCatalogo
